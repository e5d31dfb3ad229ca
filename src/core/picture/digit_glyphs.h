#pragma once

// Numbers written in pixels, for pictures drawn without fonts: each of the
// ten digits a glyph of 5 x 7 pixels, drawn at a whole scale.

#include <cstdint>

#include "picture/canvas.h"

namespace tessalune {

constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;

// The width in pixels of the number written at that scale: its digits, one
// glyph column (times the scale) between each two.
int NumberWidth(std::uint64_t number, int scale);

// Writes the number in decimal digits with the canvas's brush, the top left
// corner of its first digit at (left, top); scale pixels each way for each
// pixel of a glyph.
void DrawNumber(Canvas& canvas, std::uint64_t number, int left, int top, int scale);

}  // namespace tessalune
