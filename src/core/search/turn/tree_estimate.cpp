#include "search/turn/tree_estimate.h"

#include <array>
#include <algorithm>
#include <bit>
#include <cmath>

namespace tessalune {

namespace {

struct WalkNode {
    std::int32_t Cell = 0;
    SearchWindow Window{};
    std::uint32_t Unused = 0;
    std::uint64_t Candidates = 0;  // the fitting placements on Cell
};

// The children a search would make below the node at the depth: those that
// pass the tests its node makes of its placements; with AllTests also the
// tests a search makes before it makes a node (all but its cache of dead
// ends, which depends on what it searched before). Coverings are no nodes.
template <int Words, int Groups, bool AllTests>
int Children(const SearchTables& tables, const WalkNode& node, int depth, search_detail::NodeTries& tries,
             std::array<WalkNode, 64>& children) {
    using namespace search_detail;
    JudgePlacements<Words, Groups>(tables, node.Cell, node.Window, node.Unused, node.Candidates, tries);
    int count = 0;
    for (std::uint64_t open = tries.Open; open != 0; open &= open - 1) {
        const int via = std::countr_zero(open);
        const CandidatePlacement& placement = tables.Placement(node.Cell, via);
        const SearchWindow placed = Covered<Words>(node.Window, placement);
        if (AllTests && tables.PrunesDeadRegions &&
            HasWalledInPair<Words, Groups>(tables, tables.EdgeCellsAt(node.Cell), placed,
                                           AfterPlacement<Words>(tries.Neighbours, placement)))
            continue;
        WalkNode child{node.Cell, placed, node.Unused & placement.Keep, tries.NextCandidates[At(via)]};
        AdvanceToFreeCell<Words>(tables, child.Cell, child.Window);
        if (AllTests && depth + 1 >= CoveringFirstDepth &&
            !HasCovering<Words>(tables, child.Cell, child.Window, child.Unused, child.Candidates))
            continue;
        children[At(count++)] = child;
    }
    return count;
}

// Walks down from the root to a node without children, a random child at
// each step, and calls walked with the walk's estimate of the nodes: 1 for
// the root and, at each depth, the product of the children counts on the way.
template <int Words, int Groups, bool AllTests, class Walked>
void Walk(const SearchTables& tables, int walks, std::uint64_t seed, Walked walked) {
    WalkRandom random(seed);
    std::array<WalkNode, 64> children{};
    search_detail::NodeTries tries;
    for (int walk = 0; walk < walks; ++walk) {
        WalkNode node{0, tables.Outside[0], tables.Pieces, 0};
        double nodes = 1.0;
        if (search_detail::AdvanceToFreeCell<Words>(tables, node.Cell, node.Window)) {
            node.Candidates = SearchTables::Candidates<Words>(tables.TablesAt(node.Cell), node.Window, node.Unused);
            double weight = 1.0;
            for (int depth = 0;; ++depth) {
                const int count = Children<Words, Groups, AllTests>(tables, node, depth, tries, children);
                weight *= count;
                nodes += weight;
                if (count == 0) break;
                node = children[At(random.Below(count))];
            }
        }
        walked(nodes);
    }
}

template <int Words, int Groups>
double Estimate(const SearchTables& tables, int walks, std::uint64_t seed) {
    double logSum = 0.0;
    Walk<Words, Groups, false>(tables, walks, seed, [&](double nodes) { logSum += std::log(nodes); });
    return walks > 0 ? std::exp(logSum / walks) : 0.0;
}

template <int Words, int Groups>
void Probe(const SearchTables& tables, int walks, std::uint64_t seed, ProbeEstimates& estimates) {
    Walk<Words, Groups, true>(tables, walks, seed, [&](double nodes) { estimates.Add(nodes); });
}

}  // namespace

void ProbeEstimates::Add(double nodes) {
    ++walks_;
    sum_ += nodes;
    sumOfSquares_ += nodes * nodes;
}

ProbeEstimate ProbeEstimates::Result() const {
    ProbeEstimate result;
    result.Walks = walks_;
    if (walks_ == 0) return result;
    const double n = static_cast<double>(walks_);
    result.Nodes = sum_ / n;
    const double variance = std::max(0.0, sumOfSquares_ / n - result.Nodes * result.Nodes);
    // Twice the standard error of the mean, as a share of the mean.
    result.Spread = result.Nodes > 0 ? 2.0 * std::sqrt(variance / n) / result.Nodes : 0.0;
    return result;
}

void ProbeSearchNodes(const SearchTables& tables, int walks, std::uint64_t seed, ProbeEstimates& estimates) {
    const bool two = tables.GroupCount == 2;
    switch (tables.WindowWords) {
        case 1: return two ? Probe<1, 2>(tables, walks, seed, estimates) : Probe<1, 4>(tables, walks, seed, estimates);
        case 2: return two ? Probe<2, 2>(tables, walks, seed, estimates) : Probe<2, 4>(tables, walks, seed, estimates);
        default: return two ? Probe<3, 2>(tables, walks, seed, estimates) : Probe<3, 4>(tables, walks, seed, estimates);
    }
}

double EstimatedSearchNodes(const SearchTables& tables, int walks, std::uint64_t seed) {
    const bool two = tables.GroupCount == 2;
    switch (tables.WindowWords) {
        case 1: return two ? Estimate<1, 2>(tables, walks, seed) : Estimate<1, 4>(tables, walks, seed);
        case 2: return two ? Estimate<2, 2>(tables, walks, seed) : Estimate<2, 4>(tables, walks, seed);
        default: return two ? Estimate<3, 2>(tables, walks, seed) : Estimate<3, 4>(tables, walks, seed);
    }
}

}  // namespace tessalune
