#pragma once

// What the board drawing needs to know: the board's cells with the value of
// each, where the fills of the pieces start, the colour of each value and
// the scale. A plain value, so a window can keep the picture of a covering
// and draw it later.

#include <cstdint>
#include <vector>

#include "catalogue/bounded_array.h"
#include "catalogue/grid_position.h"
#include "catalogue/pieces.h"
#include "picture/canvas.h"

namespace tessalune {

// The hexiamonds' colours by cell value: -1 outside, 0 free, 1..12 the pieces.
extern const BoundedArray<Color, -1, PieceCount> PieceColors;

struct PictureCell {
    std::int16_t Line = 0;
    std::int16_t X = 0;
    std::int16_t Value = 0;  // 0 free, 1..12 the piece on it (or with a palette, the placement)

    friend bool operator==(const PictureCell&, const PictureCell&) = default;
};

struct BoardPicture {
    // The picture is Width + 1 triangle sides wide.
    std::int32_t Width = 0;
    // Added to every X: places the board in the picture.
    std::int32_t XShift = 0;
    std::vector<PictureCell> Cells;
    // One fill per entry, in the colour of the triangle it starts in; a
    // triangle outside the board fills the area around it (black). A picture
    // of the hexiamonds has twelve entries, whatever is on the board.
    std::vector<GridPosition> Fills = std::vector<GridPosition>(PieceCount);
    // The colour of value v is Palette[v + 1]; none: PieceColors.
    std::vector<Color> Palette;
    // Cells (in their places before XShift) with a mark in their middle:
    // those of pieces placed in advance.
    std::vector<GridPosition> Marked;

    // The value at a triangle of the grid: -1 when it is no cell of the board.
    std::int32_t ValueAt(const GridPosition& p) const;
    Color ColorOf(std::int32_t value) const {
        return Palette.empty() ? PieceColors[value] : Palette[static_cast<std::size_t>(value + 1)];
    }

    friend bool operator==(const BoardPicture&, const BoardPicture&) = default;
};

}  // namespace tessalune
