#include "search/progress.h"

#include <cstdint>

namespace tessalune {

namespace {

// The number of set bits. std::popcount becomes a library call where the
// processor's own instruction may not be assumed, and the session reads the
// progress after every removal near the root.
constexpr int BitCount(std::uint64_t bits) {
    bits -= bits >> 1 & 0x5555555555555555ull;
    bits = (bits & 0x3333333333333333ull) + (bits >> 2 & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>(bits * 0x0101010101010101ull >> 56);
}

static_assert(BitCount(0) == 0 && BitCount(~0ull) == 64 && BitCount(0x8000000000000001ull) == 2);

// The bits below bit via.
constexpr std::uint64_t Below(int via) { return via >= 64 ? ~0ull : (1ull << via) - 1; }

}  // namespace

double SearchProgress(const SearchPath& path, int depth) {
    double done = 0.0;
    double share = 1.0;  // of the whole search, that of the node at level d
    for (int d = 0; d <= depth && d < static_cast<int>(path.size()); ++d) {
        const SearchNode& node = path[static_cast<std::size_t>(d)];
        const int total = BitCount(node.Initial);
        if (total == 0) break;
        // The placements tried; above the given depth the current one is not finished.
        int finished = total - BitCount(node.Candidates);
        if (d < depth) --finished;
        done += share * finished / total;
        share /= total;
    }
    return done < 0.0 ? 0.0 : done > 1.0 ? 1.0 : done;
}

double ShareBefore(const SearchPath& path, int root, std::uint64_t rootVias, int depth, int via) {
    double done = 0.0;
    double share = 1.0;
    for (int d = root; d <= depth; ++d) {
        const SearchNode& node = path[static_cast<std::size_t>(d)];
        const std::uint64_t placements = d == root ? node.Initial & rootVias : node.Initial;
        const int total = BitCount(placements);
        if (total == 0) break;
        const int current = d < depth ? path[static_cast<std::size_t>(d + 1)].Via : via;
        done += share * BitCount(placements & Below(current)) / total;
        share /= total;
    }
    return done;
}

}  // namespace tessalune
