// A canvas as PNG bytes: read back, the same size and every pixel in its
// colour.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/png_encoding.h"
#include "png_pixels.h"

namespace tessalune {
namespace {

using testing::DecodePng;

TEST(PngEncoding, ReadsBackAsTheCanvasPixelForPixel) {
    // Sizes whose rows are of every length modulo 4 in bytes, and tall and wide ones.
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {2, 3}, {3, 2}, {5, 1}, {1, 7}, {64, 33}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        // Each pixel its own colour, each channel differing from the others.
        Canvas canvas(size.width, size.height);
        std::vector<Color> expected;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const Color color = static_cast<Color>((x * 37 + 11) % 256) << 16 |
                                    static_cast<Color>((y * 91 + 200) % 256) << 8 |
                                    static_cast<Color>((x * 7 + y * 13 + 3) % 256);
                canvas.SetBrushColor(color);
                canvas.FillRect(x, y, x + 1, y + 1);
                expected.push_back(color);
            }
        const std::vector<unsigned char> png = EncodePng(canvas);
        int width = 0, height = 0;
        EXPECT_EQ(DecodePng(std::string(png.begin(), png.end()), width, height), expected);
        EXPECT_EQ(width, size.width);
        EXPECT_EQ(height, size.height);
    }
}

}  // namespace
}  // namespace tessalune
