/*
 * Copies a search node out of a path and puts it back into one. SetPathTo restores the placements
 * through SetPlacementsOf, then the node's own fields; the candidates are not kept in the node, so
 * the caller supplies them.
 */
#include "search/bitboard/node_on_path.h"

namespace tessalune {

NodeOnPath NodeOnPathAt(const SearchPath& path, int depth) {
    NodeOnPath node;
    const auto top = static_cast<std::size_t>(depth);
    const SearchNode& at = path[top];
    node.Window = at.Window;
    node.Initial = at.Initial;
    node.Cell = at.Cell;
    node.Unused = at.Unused;
    // A placement spans two entries: its anchor is the Cell of the node above, its choice the Via
    // of the node below. Vias[0] stays 0.
    for (std::size_t d = 1; d <= top; ++d) {
        node.Anchors[d - 1] = path[d - 1].Cell;
        node.Vias[d] = static_cast<std::int8_t>(path[d].Via);
    }
    node.Depth = static_cast<std::int8_t>(depth);
    return node;
}

int SetPlacementsOf(const NodeOnPath& node, SearchPath& path) {
    const int depth = node.Depth;
    // Only Cell and Via are written here; the other fields of these entries keep what they held.
    for (std::size_t d = 1; d <= static_cast<std::size_t>(depth); ++d) {
        path[d - 1].Cell = node.Anchors[d - 1];
        path[d].Via = node.Vias[d];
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
