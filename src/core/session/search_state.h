#pragma once

// What a window sees of a search: the cells with the pieces on them, the
// pieces in use, the stacks of placements and the count of coverings. It
// outlives a search: after a search these keep their last values until the
// next set-up, and the stacks keep them even then.

#include <cstdint>

#include "catalogue/bounded_array.h"
#include "catalogue/grid.h"
#include "catalogue/pieces.h"
#include "search/covering.h"

namespace tessalune {

// Cell values: -1 not a board cell, 0 free, 1..12 the covering piece.
constexpr std::int32_t OutsideCell = -1;
constexpr std::int32_t FreeCell = 0;

using BoardCells = BoundedArray<std::int32_t, FirstGridCell, LastGridCell>;
using PlacementStack = BoundedArray<std::int32_t, 1, PieceCount>;
using PieceFlags = BoundedArray<bool, 1, PieceCount>;

struct SearchState {
    BoardCells Cells{};
    PieceFlags PieceUsed{};  // the number of pieces used is the depth of the stacks
    // Entry d: the d-th placement on the board. Above the depth, each entry
    // keeps the last placement the search made at that depth.
    PlacementStack PieceStack{};
    PlacementStack OrientStack{};
    PlacementStack CellStack{};  // the anchor cells
    std::int64_t SolutionCount = 0;

    // The cell value at any cell number; numbers outside the grid are outside cells.
    std::int32_t CellValue(int k) const { return BoardCells::Contains(k) ? Cells[k] : OutsideCell; }

    // The pieces in use.
    int Depth() const;
    // The placements on the stacks up to the depth: the covering on show at a covering.
    Covering PlacedPieces() const;
};

}  // namespace tessalune
