#pragma once

// The coverings that "list" lists and "draw --sheet" draws: those of the
// board in the order asked, or only the distinct ones, up to a limit.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "catalogue/board_definition.h"
#include "progress_display.h"
#include "search/covering.h"
#include "search/distinct_coverings.h"
#include "search/exact_cover/kind_coverings.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune::cli {

// Which coverings, as --limit, --distinct, --order and --random ask.
struct CoveringSelection {
    std::optional<std::int64_t> Limit;  // none: all of them
    bool Distinct = false;
    CoveringOrder Order;
};

// A UsageError for a selection the board cannot give: another order than
// board order with distinct, or for a board that lists in board order only.
void CheckSelection(const BoardDefinition& board, const CoveringSelection& selection);

// Passes the selected coverings on in their order, up to the limit or until
// a call returns false; returns how many it passed on. A version-1 board is
// searched on the given number of threads, in search order still; distinct
// coverings and the coverings of piece kinds are searched on one. Progress
// goes to the stream of progress, as its settings say. Throws UsageError as
// CheckSelection does.
std::int64_t ForEachSelectedCovering(const BoardDefinition& board, const CoveringSelection& selection, int threads,
                                     const ProgressOutput& progress, const CoveringCalls& calls);

}  // namespace tessalune::cli
