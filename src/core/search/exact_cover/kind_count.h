#pragma once

// The two counts of a board of piece kinds, in one place: its coverings
// (one placement of each set that the board's symmetries map onto one
// another, each counted for its set) and its distinct coverings (the least
// of each set of images). Whatever searches them (the whole tree, a part of
// it, a thread's share, a measure) gets the options and the observer.

#include <cstdint>
#include <span>

#include "catalogue/board_definition.h"
#include "search/exact_cover/cover_observers.h"
#include "search/exact_cover/kind_symmetries.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune {

// Calls search(options, observer) with the options and the observer of the
// count, and returns what the observer counted.
template <class Search>
std::int64_t KindCount(const BoardDefinition& board, bool distinct, Search search) {
    if (!distinct) {
        const WeightedOptions cut = CutBySymmetries(board, PlacementOptionsOf(board));
        WeightedCount count(cut.Options, cut.Weight);
        search(cut.Options, count);
        return count.Coverings();
    }
    const PlacementOptions options = PlacementOptionsOf(board);
    LeastImageOfKinds leastImage(board, options);
    std::int64_t found = 0;
    CoveringVisitor visitor(options, [&](std::span<const std::int32_t> covering) {
        if (leastImage.IsLeast(covering)) ++found;
        return true;
    });
    search(options, visitor);
    return found;
}

}  // namespace tessalune
