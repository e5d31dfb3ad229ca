#pragma once

// A node of the search tree taken off a search's path, so that another
// search of the same tables (on another thread, later) can take it up: the
// placements that led to it and the node's own fields.

#include <array>
#include <cstdint>

#include "search/bitboard/search_engine.h"

namespace tessalune {

struct NodeOnPath {
    SearchWindow Window{};  // as in SearchNode
    std::uint64_t Initial = 0;
    std::int32_t Cell = 0;
    std::uint32_t Unused = 0;
    // Placement k (1 to Depth) lies on Anchors[k - 1] and is Vias[k] there.
    std::array<std::int32_t, PieceCount> Anchors{};
    std::array<std::int8_t, PieceCount + 1> Vias{};
    std::int8_t Depth = 0;
};

// The node at depth of the path, with the placements above it.
NodeOnPath NodeOnPathAt(const SearchPath& path, int depth);

// Sets the placements of the path down to the node's depth. Returns the depth.
int SetPlacementsOf(const NodeOnPath& node, SearchPath& path);

// Sets the path as the search has it at the node, with the given placements
// still to try there. Returns the node's depth.
int SetPathTo(const NodeOnPath& node, SearchPath& path, std::uint64_t candidates);

}  // namespace tessalune
