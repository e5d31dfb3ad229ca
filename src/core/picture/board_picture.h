#pragma once

// What the board drawing needs to know: the board's drawing size, the value
// of every cell, and where the fills of the pieces start. A plain value, so
// a window can keep the picture of a covering and draw it later.

#include <array>
#include <cstdint>

#include "catalogue/bounded_array.h"
#include "catalogue/grid.h"
#include "catalogue/pieces.h"

namespace tessalune {

struct BoardPicture {
    std::int32_t Width = 0;   // of the board, as in its definition
    std::int32_t Height = 0;
    // -1 not a board cell, 0 free, 1..12 the piece on it.
    BoundedArray<std::int8_t, FirstGridCell, LastGridCell> Cells{};
    // One fill per entry, in the colour of the cell it starts in; a cell
    // outside the board fills the area around it (black).
    std::array<std::int32_t, PieceCount> FillCells{};

    // The value at any cell number; numbers outside the grid are outside cells.
    std::int32_t CellValue(int k) const { return Cells.Contains(k) ? Cells[k] : -1; }

    friend bool operator==(const BoardPicture&, const BoardPicture&) = default;
};

}  // namespace tessalune
