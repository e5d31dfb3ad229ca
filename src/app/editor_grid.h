#pragma once

// The size and colours of the editor's triangle grid, on their own so that
// tests that see the grid only as pixels can find it and its triangles.

#include <cstdint>

namespace tessalune::editor_grid {

// A triangle's side in pixels: large enough to hit comfortably.
constexpr int Side = 28;
// The space around the triangles; the grid's line 0, column 0 starts here.
constexpr int Margin = 6;

// 0xRRGGBB
constexpr std::uint32_t BackgroundColour = 0xD5DCE6;  // around the triangles
constexpr std::uint32_t EmptyColour = 0xFFFFFF;       // a triangle that is no cell
constexpr std::uint32_t CellColour = 0x5B8BD0;        // a cell of the board
constexpr std::uint32_t PlacedColour = 0xD9A441;      // a cell of a piece placed in advance
constexpr std::uint32_t PreviewColour = 0x7CC47C;     // where the piece to place would go
constexpr std::uint32_t MisfitColour = 0xE07070;      // ... where it does not fit
constexpr std::uint32_t LineColour = 0xA9B3C1;        // the lines between triangles

}  // namespace tessalune::editor_grid
