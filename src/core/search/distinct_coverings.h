#pragma once

// The distinct coverings of a board one by one, in board order: of each set
// of coverings (every orientation of every piece) that the board's
// symmetries map onto one another, the one that is the least of its images
// (its pieces on the board's cells in search order, compared as a word), as
// "count --distinct" counts them.

#include <cstdint>
#include <functional>
#include <span>

#include "catalogue/board_definition.h"
#include "search/covering.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune {

class ProgressGauge;

// A board of the twelve hexiamonds: calls found with each distinct covering
// until it returns false; returns how many it was given. The coverings are
// those of the board with every orientation of piece J, whatever its syms.
std::int64_t ForEachDistinctCovering(const BoardDefinition& board,
                                     const std::function<bool(const BoardDefinition&, const Covering&)>& found,
                                     ProgressGauge* gauge = nullptr);

// A board of piece kinds: the same, each covering as its options.
std::int64_t ForEachDistinctKindCovering(
    const BoardDefinition& board,
    const std::function<bool(const PlacementOptions&, std::span<const std::int32_t>)>& found,
    ProgressGauge* gauge = nullptr);

// Where each covering of a list goes, as the board's search gives it.
// Each returns whether to go on.
struct CoveringCalls {
    // A board searched as the twelve hexiamonds: the board the covering's
    // placements are on (for distinct coverings, the board with every
    // orientation of every piece) and the covering.
    std::function<bool(const BoardDefinition&, const Covering&)> Hexiamonds;
    // A board searched as piece kinds (SearchedAsPieceKinds): the board's
    // placement options and the options of the covering.
    std::function<bool(const PlacementOptions&, std::span<const std::int32_t>)> Kinds;
};

// Any board's distinct coverings, to the call for its search: a version-2
// board of the twelve hexiamonds each once as the version-1 board it is.
std::int64_t ForEachDistinctListedCovering(const BoardDefinition& board, const CoveringCalls& calls,
                                           ProgressGauge* gauge = nullptr);

}  // namespace tessalune
