/*
 * Draws decimal numbers as filled squares from a table of bit patterns. Both functions turn the
 * number into text with std::to_string and step by the same advance, so the width measured matches
 * the digits drawn. Painting goes through FillRect: the canvas's brush gives the colour, and unset
 * bits leave the pixels beneath as they were.
 */
#include "picture/digit_glyphs.h"

#include <array>
#include <string>

namespace tessalune {

namespace {

// Each digit's rows from the top, the leftmost pixel in the highest of the
// five bits.
constexpr std::array<std::array<std::uint8_t, GlyphHeight>, 10> Glyphs = {{
    {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110},  // 0
    {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110},  // 1
    {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111},  // 2
    {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110},  // 3
    {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010},  // 4
    {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110},  // 5
    {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110},  // 6
    {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000},  // 7
    {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110},  // 8
    {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100},  // 9
}};

constexpr int GlyphAdvance = GlyphWidth + 1;

}  // namespace

int NumberWidth(std::uint64_t number, int scale) {
    const int digits = static_cast<int>(std::to_string(number).size());
    // The last digit has no blank column after it, hence the - 1: 42 at scale 3 is (2 * 6 - 1) * 3
    // = 33 pixels wide.
    return (digits * GlyphAdvance - 1) * scale;
}

void DrawNumber(Canvas& canvas, std::uint64_t number, int left, int top, int scale) {
    const std::string digits = std::to_string(number);
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const auto& glyph = Glyphs[static_cast<std::size_t>(digits[d] - '0')];
        const int x0 = left + static_cast<int>(d) * GlyphAdvance * scale;
        // Column 0 tests bit 4 and column 4 tests bit 0, so the highest bit lands leftmost.
        for (int row = 0; row < GlyphHeight; ++row)
            for (int column = 0; column < GlyphWidth; ++column)
                if ((glyph[static_cast<std::size_t>(row)] >> (GlyphWidth - 1 - column) & 1) != 0)
                    canvas.FillRect(x0 + column * scale, top + row * scale, x0 + (column + 1) * scale,
                                    top + (row + 1) * scale);
    }
}

}  // namespace tessalune
