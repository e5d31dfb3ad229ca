/*
 * Samples the search tree by random descents and returns the exponential of the mean logarithm of
 * their node counts. EstimatedSearchNodes picks the template instance, Estimate runs the walks,
 * and Children lists the nodes each step may go to. One generator runs through all walks of a
 * call, so each walk depends on those before it, and the buffers for tries and children are reused
 * at each step.
 */
#include "search/tree_estimate.h"

#include <array>
#include <bit>
#include <cmath>

namespace tessalune {

namespace {

// A small generator of pseudo-random numbers (xorshift64*).
class WalkRandom {
public:
    // Setting the lowest bit keeps the state nonzero, even for seed 0: shifts and exclusive ors
    // would never leave zero.
    explicit WalkRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull | 1) {}

    // Takes the upper 32 bits of the product modulo n, giving 0 to n - 1; n must be positive.
    int Below(int n) {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<int>(((state_ * 0x2545F4914F6CDD1Dull) >> 32) % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state_;
};

struct WalkNode {
    std::int32_t Cell = 0;
    SearchWindow Window{};
    std::uint32_t Unused = 0;
};

// The children a search would make below the node: those that pass the
// tests a node makes of its placements; coverings are no nodes.
template <int Words, int Groups>
int Children(const SearchTables& tables, const WalkNode& node, search_detail::NodeTries& tries,
             std::array<WalkNode, 64>& children) {
    const std::uint64_t fitting = SearchTables::Candidates<Words>(tables.TablesAt(node.Cell), node.Window, node.Unused);
    search_detail::JudgePlacements<Words, Groups>(tables, node.Cell, node.Window, node.Unused, fitting, tries);
    int count = 0;
    // Clears the lowest set bit each round, so bits 1 and 3 give placements 1 and 3. A 64-bit mask
    // cannot overflow the 64 children.
    for (std::uint64_t open = tries.Open; open != 0; open &= open - 1) {
        const CandidatePlacement& placement = tables.Placement(node.Cell, std::countr_zero(open));
        WalkNode child{node.Cell, search_detail::Covered<Words>(node.Window, placement), node.Unused & placement.Keep};
        // Moves the child's cell and window on together, since the next step looks up its
        // placements by that cell.
        search_detail::AdvanceToFreeCell<Words>(tables, child.Cell, child.Window);
        children[static_cast<std::size_t>(count++)] = child;
    }
    return count;
}

template <int Words, int Groups>
double Estimate(const SearchTables& tables, int walks, std::uint64_t seed) {
    WalkRandom random(seed);
    std::array<WalkNode, 64> children{};
    search_detail::NodeTries tries;
    double logSum = 0.0;
    for (int walk = 0; walk < walks; ++walk) {
        WalkNode node{0, tables.Outside[0], tables.Pieces};
        double nodes = 1.0;
        if (search_detail::AdvanceToFreeCell<Words>(tables, node.Cell, node.Window)) {
            double weight = 1.0;
            for (;;) {
                const int count = Children<Words, Groups>(tables, node, tries, children);
                // Branch counts 3, 2, 0 give weights 3, 6, 0 and nodes 1 + 3 + 6 = 10. The test
                // for zero must precede the draw, which divides by the count.
                weight *= count;
                nodes += weight;
                if (count == 0) break;
                node = children[static_cast<std::size_t>(random.Below(count))];
            }
        }
        logSum += std::log(nodes);
    }
    return walks > 0 ? std::exp(logSum / walks) : 0.0;
}

}  // namespace

double EstimatedSearchNodes(const SearchTables& tables, int walks, std::uint64_t seed) {
    const bool two = tables.GroupCount == 2;
    switch (tables.WindowWords) {
        case 1: return two ? Estimate<1, 2>(tables, walks, seed) : Estimate<1, 4>(tables, walks, seed);
        case 2: return two ? Estimate<2, 2>(tables, walks, seed) : Estimate<2, 4>(tables, walks, seed);
        default: return two ? Estimate<3, 2>(tables, walks, seed) : Estimate<3, 4>(tables, walks, seed);
    }
}

}  // namespace tessalune
