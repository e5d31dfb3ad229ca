#pragma once

// What a window sees of a search: the cells with the pieces on them, the
// pieces in use, the stack of placements and the count of coverings. It
// outlives a search: after a search these keep their last values until the
// next set-up, and the stack keeps them even then.

#include <array>
#include <cstdint>

#include "catalogue/bounded_array.h"
#include "catalogue/grid_position.h"
#include "catalogue/pieces.h"
#include "search/bitboard/cell_set.h"
#include "search/covering.h"

namespace tessalune {

// Cell values: 0 free, 1..12 the covering piece.
constexpr std::int32_t FreeCell = 0;

// The value of each board cell, by its index in search order.
using BoardCells = std::array<std::int8_t, MaxSearchCells>;
using PieceFlags = BoundedArray<bool, 1, PieceCount>;

// The anchor of a stack entry that no search has written yet: the triangle
// left of cell 1 of a built-in pattern.
constexpr GridPosition NoAnchor{0, -1};

// One entry of the stack of placements: a piece in one orientation, with
// its anchor as a triangle of the grid and as the index of that triangle on
// the board of its search.
struct PlacementEntry {
    std::int32_t Piece = 0;
    std::int32_t Orient = 0;
    GridPosition Anchor = NoAnchor;
    std::int32_t AnchorCell = 0;

    friend bool operator==(const PlacementEntry&, const PlacementEntry&) = default;
};

using PlacementStack = std::array<PlacementEntry, PieceCount>;

struct SearchState {
    BoardCells Cells{};
    PieceFlags PieceUsed{};  // the number of pieces used is the depth of the stack
    // Entry i: the (i + 1)-th placement on the board. Above the depth, each
    // entry keeps the last placement the search made at that depth, whatever
    // the board was. The anchors are triangles of the grid, so they keep
    // their place from one board to the next.
    PlacementStack Stack{};
    std::int64_t SolutionCount = 0;

    // The pieces in use.
    int Depth() const;
    // The placements on the stack up to the depth (anchors as cell
    // indices): the covering on show at a covering.
    Covering PlacedPieces() const;
};

}  // namespace tessalune
