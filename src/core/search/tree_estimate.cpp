#include "search/tree_estimate.h"

#include <array>
#include <bit>

namespace tessalune {

namespace {

// A small generator of pseudo-random numbers (xorshift64*).
class WalkRandom {
public:
    explicit WalkRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull | 1) {}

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

// The children a search would make below the node: the same cuts as the
// search but for the dead-end cache; coverings are no nodes.
template <int Words>
int Children(const SearchTables& tables, const WalkNode& node, std::array<WalkNode, 64>& children) {
    int count = 0;
    for (std::uint64_t candidates = tables.Candidates<Words>(node.Cell, node.Window, node.Unused); candidates != 0;
         candidates &= candidates - 1) {
        const CandidatePlacement& placement = tables.Placement(node.Cell, std::countr_zero(candidates));
        SearchWindow placed = node.Window;
        for (int i = 0; i < Words; ++i) placed[static_cast<std::size_t>(i)] |= placement.Cells[static_cast<std::size_t>(i)];
        WalkNode child{node.Cell, placed, node.Unused & placement.Keep};
        if (!search_detail::AdvanceToFreeCell<Words>(tables, child.Cell, child.Window)) continue;
        if (tables.Candidates<Words>(child.Cell, child.Window, child.Unused) == 0) continue;
        if (tables.PrunesDeadRegions && search_detail::HasDeadRegion<Words>(tables, node.Cell, placed)) continue;
        children[static_cast<std::size_t>(count++)] = child;
    }
    return count;
}

template <int Words>
double Estimate(const SearchTables& tables, int walks, std::uint64_t seed) {
    WalkRandom random(seed);
    std::array<WalkNode, 64> children{};
    double sum = 0.0;
    for (int walk = 0; walk < walks; ++walk) {
        WalkNode node{0, tables.Outside[0], tables.Pieces};
        double nodes = 1.0;
        if (search_detail::AdvanceToFreeCell<Words>(tables, node.Cell, node.Window)) {
            double weight = 1.0;
            for (;;) {
                const int count = Children<Words>(tables, node, children);
                weight *= count;
                nodes += weight;
                if (count == 0) break;
                node = children[static_cast<std::size_t>(random.Below(count))];
            }
        }
        sum += nodes;
    }
    return walks > 0 ? sum / walks : 0.0;
}

}  // namespace

double EstimatedSearchNodes(const SearchTables& tables, int walks, std::uint64_t seed) {
    switch (tables.WindowWords) {
        case 1: return Estimate<1>(tables, walks, seed);
        case 2: return Estimate<2>(tables, walks, seed);
        default: return Estimate<3>(tables, walks, seed);
    }
}

}  // namespace tessalune
