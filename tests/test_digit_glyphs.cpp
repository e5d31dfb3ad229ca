// Numbers written in pixels: each digit its own glyph, placed side by side,
// drawn larger by whole scales, and nothing beyond the width it says.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "canvas_art.h"
#include "picture/digit_glyphs.h"

namespace tessalune {
namespace {

using testing::Art;
using testing::Black;
using testing::White;

constexpr int Margin = 3;

// The number written at that scale on a white canvas with a margin all round.
Canvas Written(std::uint64_t number, int scale) {
    Canvas canvas(NumberWidth(number, scale) + 2 * Margin, GlyphHeight * scale + 2 * Margin);
    canvas.SetBrushColor(Black);
    DrawNumber(canvas, number, Margin, Margin, scale);
    return canvas;
}

TEST(DigitGlyphs, EachDigitHasAGlyphOfItsOwn) {
    std::set<std::string> glyphs;
    for (std::uint64_t digit = 0; digit < 10; ++digit) {
        const std::string art = Art(Written(digit, 1));
        EXPECT_NE(art.find('#'), std::string::npos) << digit;
        glyphs.insert(art);
    }
    EXPECT_EQ(glyphs.size(), 10u);
}

// Every pixel inside the width and the height the number takes, the margin
// left white, and each row of the glyphs used by some digit.
TEST(DigitGlyphs, NumbersStayInsideTheirWidth) {
    for (const std::uint64_t number : {0ull, 7ull, 10ull, 1001ull, 18446744073709551615ull})
        for (const int scale : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(number) + " at scale " + std::to_string(scale));
            const Canvas canvas = Written(number, scale);
            EXPECT_EQ(NumberWidth(number, scale),
                      (static_cast<int>(std::to_string(number).size()) * (GlyphWidth + 1) - 1) * scale);
            for (int y = 0; y < canvas.Height(); ++y)
                for (int x = 0; x < canvas.Width(); ++x)
                    if (x < Margin || y < Margin || x >= canvas.Width() - Margin || y >= canvas.Height() - Margin) {
                        ASSERT_EQ(canvas.Pixel(x, y), White) << x << "," << y;
                    }
        }
    const Canvas all = Written(1234567890, 1);
    for (int y = Margin; y < all.Height() - Margin; ++y) {
        bool used = false;
        for (int x = 0; x < all.Width(); ++x) used = used || all.Pixel(x, y) == Black;
        EXPECT_TRUE(used) << "row " << y - Margin;
    }
}

// A larger scale blows every pixel of the glyph up into a square.
TEST(DigitGlyphs, AScaleMakesEachPixelASquare) {
    const Canvas small = Written(4096, 1);
    for (const int scale : {2, 3}) {
        const Canvas large = Written(4096, scale);
        for (int y = 0; y < GlyphHeight * scale; ++y)
            for (int x = 0; x < NumberWidth(4096, scale); ++x)
                ASSERT_EQ(large.Pixel(Margin + x, Margin + y), small.Pixel(Margin + x / scale, Margin + y / scale))
                    << "scale " << scale << " at " << x << "," << y;
    }
}

// A number's digits are the digits' glyphs, one after the other.
TEST(DigitGlyphs, DigitsFollowOneAnother) {
    const int scale = 2;
    const Canvas number = Written(907, scale);
    const int advance = (GlyphWidth + 1) * scale;
    const std::uint64_t digits[] = {9, 0, 7};
    for (int d = 0; d < 3; ++d) {
        const Canvas digit = Written(digits[d], scale);
        for (int y = 0; y < GlyphHeight * scale; ++y)
            for (int x = 0; x < GlyphWidth * scale; ++x)
                ASSERT_EQ(number.Pixel(Margin + d * advance + x, Margin + y), digit.Pixel(Margin + x, Margin + y))
                    << "digit " << d;
    }
}

}  // namespace
}  // namespace tessalune
