#include "search/bitboard/node_on_path.h"

namespace tessalune {

NodeOnPath NodeOnPathAt(const SearchPath& path, int depth) {
    NodeOnPath node;
    const SearchNode& at = path[static_cast<std::size_t>(depth)];
    node.Window = at.Window;
    node.Initial = at.Initial;
    node.Cell = at.Cell;
    node.Unused = at.Unused;
    for (int d = 1; d <= depth; ++d) {
        node.Anchors[static_cast<std::size_t>(d - 1)] = path[static_cast<std::size_t>(d - 1)].Cell;
        node.Vias[static_cast<std::size_t>(d)] = static_cast<std::int8_t>(path[static_cast<std::size_t>(d)].Via);
    }
    node.Depth = static_cast<std::int8_t>(depth);
    return node;
}

int SetPlacementsOf(const NodeOnPath& node, SearchPath& path) {
    const int depth = node.Depth;
    for (int d = 1; d <= depth; ++d) {
        path[static_cast<std::size_t>(d - 1)].Cell = node.Anchors[static_cast<std::size_t>(d - 1)];
        path[static_cast<std::size_t>(d)].Via = node.Vias[static_cast<std::size_t>(d)];
    }
    return depth;
}

int SetPathTo(const NodeOnPath& node, SearchPath& path, std::uint64_t candidates) {
    const int depth = SetPlacementsOf(node, path);
    SearchNode& at = path[static_cast<std::size_t>(depth)];
    at.Window = node.Window;
    at.Initial = node.Initial;
    at.Candidates = candidates;
    at.Cell = node.Cell;
    at.Unused = node.Unused;
    return depth;
}

}  // namespace tessalune
