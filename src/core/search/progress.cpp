#include "search/progress.h"

#include <bit>

namespace tessalune {

double SearchProgress(const SearchPath& path, int depth) {
    double done = 0.0;
    double share = 1.0;  // of the whole search, that of the node at level d
    for (int d = 0; d <= depth && d < static_cast<int>(path.size()); ++d) {
        const SearchNode& node = path[static_cast<std::size_t>(d)];
        const int total = std::popcount(node.Initial);
        if (total == 0) break;
        // The placements tried; above the given depth the current one is not finished.
        int finished = total - std::popcount(node.Candidates);
        if (d < depth) --finished;
        done += share * finished / total;
        share /= total;
    }
    return done < 0.0 ? 0.0 : done > 1.0 ? 1.0 : done;
}

}  // namespace tessalune
