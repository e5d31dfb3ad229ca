#pragma once

// The two counts of a board of piece kinds, in one place: its coverings
// (one placement of each set that the board's symmetries map onto one
// another, each counted for its set) and its distinct coverings (the least
// of each set of images). The options are made once; whatever searches
// them (the whole tree, a part of it, each thread's share, a measure) gets
// an observer of its own.

#include <cstdint>
#include <span>
#include <utility>

#include "catalogue/board_definition.h"
#include "search/exact_cover/cover_observers.h"
#include "search/exact_cover/kind_symmetries.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune {

class KindCounter {
public:
    // A board without a symmetry that counts has as many distinct coverings
    // as coverings: its distinct ones are counted as those, which the
    // count's memo finds many times faster than a test of every covering.
    KindCounter(const BoardDefinition& board, bool distinct)
        : KindCounter(board, distinct, PlacementOptionsOf(board)) {}

    // The options every search of the count searches.
    const PlacementOptions& Options() const { return searched_.Options; }

    // Calls search(observer) with an observer of the count of its own, and
    // returns what the observer counted. Safe on several threads at once.
    template <class Search>
    std::int64_t Count(Search search) const {
        if (!distinct_) {
            WeightedCount count(searched_.Options, searched_.Weight);
            search(count);
            return count.Coverings();
        }
        LeastImageOfKinds leastImage(board_, searched_.Options);
        std::int64_t found = 0;
        CoveringVisitor visitor(searched_.Options, [&](std::span<const std::int32_t> covering) {
            if (leastImage.IsLeast(covering)) ++found;
            return true;
        });
        search(visitor);
        return found;
    }

private:
    KindCounter(const BoardDefinition& board, bool distinct, PlacementOptions options)
        : board_(board),
          distinct_(distinct && KindSymmetries(board).size() > 1),
          searched_(distinct_ ? WeightedOptions{std::move(options), {}} : CutBySymmetries(board, std::move(options))) {}

    const BoardDefinition& board_;
    bool distinct_;
    WeightedOptions searched_;
};

}  // namespace tessalune
