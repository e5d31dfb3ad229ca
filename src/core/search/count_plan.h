#pragma once

// How a count searches a board: the tables it searches (those of a turn of
// the board that is searched fastest, where it may choose one), which of the
// coverings found it counts and what each one counts for.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/board_definition.h"
#include "catalogue/board_shape.h"
#include "search/bitboard/search_tables.h"
#include "search/counting_observer.h"

namespace tessalune {

class ProgressGauge;

struct CountPlan {
    // None when the board is known to have no covering without a search.
    std::unique_ptr<SearchTables> Tables;
    // A covering found counts only when it is the least of its images under
    // these symmetries (none: every covering counts).
    std::vector<BoardSymmetry> LeastImageUnder;
    // The coverings there are for each one counted.
    std::int64_t Multiplier = 1;
    // Coverings counted already while planning: a board of piece kinds is
    // counted whole by dancing links, which shares no work out.
    std::int64_t Counted = 0;
};

// The plan for counting the coverings of the board (piece 10 in the board's
// Syms orientations), or with distinct its distinct coverings (every
// orientation of every piece, coverings that a symmetry of the board maps
// onto one another counting once). The turns of the board are estimated on up
// to the given number of threads. Throws std::length_error for a board with
// more cells than a search handles. A board of piece kinds that are the
// hexiamonds, each once, is counted as the version-1 board it equals; any
// other is counted while planning, and a gauge follows that count.
CountPlan PlanCount(const BoardDefinition& board, bool distinct, int threads, ProgressGauge* gauge = nullptr);

// The observer that counts the plan's coverings on the path, with the
// least-image test that the plan asks for kept in leastImage.
CountingObserver CountingObserverOf(const CountPlan& plan, const SearchPath& path,
                                    std::optional<LeastImageTest>& leastImage, ProgressGauge* gauge);

}  // namespace tessalune
