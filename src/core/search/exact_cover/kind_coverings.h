#pragma once

// The coverings of a board of piece kinds (a version-2 board), by dancing
// links: counted, counted up to the board's symmetries, or one by one in
// board order (the first free cell, pieces in their order, orientations in
// their order).

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "catalogue/board_definition.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune {

class ProgressGauge;

// Counted on the given number of threads (1 or fewer: the plain search),
// which share the subtrees of the search (subtree_share.h).
std::int64_t CountKindCoverings(const BoardDefinition& board, int threads = 1, ProgressGauge* gauge = nullptr);

std::int64_t CountDistinctKindCoverings(const BoardDefinition& board, int threads = 1,
                                        ProgressGauge* gauge = nullptr);

// Part `part` of `parts` of CountKindCoverings, or with distinct of
// CountDistinctKindCoverings (see count_parts.h).
std::int64_t CountKindCoveringsPart(const BoardDefinition& board, bool distinct, int parts, int part,
                                    ProgressGauge* gauge = nullptr);

// The order in which coverings are listed: board order (the first free
// cell, pieces in their order, orientations in their order); the order in
// which a fast search finds them (the same rule on the board turned so
// that its lines are short, ShortStripTurns); or the search that covers
// the cell with the fewest fitting placements first, with the placements
// tried in an order drawn from the seed, the same for the same seed.
enum class ListOrder { Board, Fast, Random };
struct CoveringOrder {
    ListOrder Order = ListOrder::Board;
    std::uint64_t Seed = 0;
};

// Calls found with the board's placement options (PlacementOptionsOf, in
// every order) and the options of each covering in the order asked (board
// order: as placed; any other: by their anchors), each covering once, until
// it returns false.
// Returns the coverings passed on.
std::int64_t ForEachKindCovering(
    const BoardDefinition& board,
    const std::function<bool(const PlacementOptions&, std::span<const std::int32_t>)>& found,
    ProgressGauge* gauge = nullptr, CoveringOrder order = {});

// A covering on one line that a program can read back: each piece in the
// order placed as its name, a colon and its cells as LINE.COLUMN of the
// board file's drawing, separated by commas; pieces separated by spaces:
// "A:0.2,0.3,0.4,1.3,1.4,1.5 B:...".
std::string KindCoveringText(const BoardDefinition& board, const PlacementOptions& options,
                             std::span<const std::int32_t> covering);

}  // namespace tessalune
