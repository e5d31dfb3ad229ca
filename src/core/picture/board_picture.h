#pragma once

// What the board drawing needs to know: the board's cells with the value of
// each, where the fills of the pieces start, and the scale. A plain value of
// fixed size, so a window can keep the picture of a covering and draw it
// later.

#include <array>
#include <cstdint>

#include "catalogue/grid_position.h"
#include "catalogue/pieces.h"
#include "search/cell_set.h"

namespace tessalune {

struct PictureCell {
    std::int8_t Line = 0;
    std::int8_t X = 0;
    std::int8_t Value = 0;  // 0 free, 1..12 the piece on it

    friend bool operator==(const PictureCell&, const PictureCell&) = default;
};

struct BoardPicture {
    // The picture is Width + 1 triangle sides wide.
    std::int32_t Width = 0;
    // Added to every X: places the board in the picture.
    std::int32_t XShift = 0;
    std::int32_t CellCount = 0;
    std::array<PictureCell, MaxSearchCells> Cells{};
    // One fill per entry, in the colour of the triangle it starts in; a
    // triangle outside the board fills the area around it (black).
    std::array<GridPosition, PieceCount> Fills{};

    // The value at a triangle of the grid: -1 when it is no cell of the board.
    std::int32_t ValueAt(const GridPosition& p) const;

    friend bool operator==(const BoardPicture&, const BoardPicture&) = default;
};

}  // namespace tessalune
