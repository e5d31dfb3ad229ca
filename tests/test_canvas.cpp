// The canvas's lines, rectangles and flood fill, pixel by pixel.

#include <gtest/gtest.h>

#include <string>

#include "picture/canvas.h"
#include "canvas_art.h"

namespace tessalune {
namespace {

using testing::Art;
using testing::Black;
using testing::Red;
using testing::White;

struct LineCase {
    int penWidth;
    int x0, y0, x1, y1;
    const char* art;
};

TEST(Canvas, LinesPaintTheirPixelsEndPointsIncluded) {
    const LineCase cases[] = {
        {1, 0, 0, 6, 3,
         "#......\n"
         ".##....\n"
         "...##..\n"
         ".....##\n"
         ".......\n"},
        {1, 6, 4, 2, 0,
         "..#....\n"
         "...#...\n"
         "....#..\n"
         ".....#.\n"
         "......#\n"},
        {2, 1, 2, 5, 2,
         ".......\n"
         "######.\n"
         "######.\n"
         ".......\n"
         ".......\n"},
        // A wide diagonal is a staircase without corner gaps.
        {2, 1, 1, 4, 4,
         "##.....\n"
         "###....\n"
         ".###...\n"
         "..###..\n"
         "...##..\n"},
        // Lines run off the bitmap without harm.
        {1, -3, 2, 10, 2,
         ".......\n"
         ".......\n"
         "#######\n"
         ".......\n"
         ".......\n"},
        {2, 3, -5, 3, 9,
         "..##...\n"
         "..##...\n"
         "..##...\n"
         "..##...\n"
         "..##...\n"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pen " << c.penWidth << " from (" << c.x0 << ", " << c.y0
                                          << ") to (" << c.x1 << ", " << c.y1 << ")");
        Canvas canvas(7, 5);
        canvas.SetPenColor(Black);
        canvas.SetPenWidth(c.penWidth);
        canvas.MoveTo(c.x0, c.y0);
        canvas.LineTo(c.x1, c.y1);
        EXPECT_EQ(Art(canvas), c.art);
    }
}

TEST(Canvas, FillRectIsClippedToTheBitmap) {
    Canvas canvas(5, 3);
    canvas.SetBrushColor(Red);
    canvas.FillRect(-2, -2, 3, 2);
    canvas.FillRect(4, 2, 9, 9);
    canvas.FillRect(2, 2, 2, 3);  // empty
    EXPECT_EQ(Art(canvas),
              "rrr..\n"
              "rrr..\n"
              "....r\n");
}

TEST(Canvas, FillIsStoppedByATwoPixelDiagonal) {
    Canvas canvas(8, 8);
    canvas.SetPenWidth(2);
    canvas.MoveTo(0, 0);
    canvas.LineTo(7, 7);
    canvas.SetBrushColor(Red);
    canvas.FloodFill(7, 0, Black);
    EXPECT_EQ(Art(canvas),
              "##rrrrrr\n"
              "###rrrrr\n"
              ".###rrrr\n"
              "..###rrr\n"
              "...###rr\n"
              "....###r\n"
              ".....###\n"
              "......##\n");
}

TEST(Canvas, FillReachesEveryConnectedPixelOfAnyColourButTheBorder) {
    // A ring with a red bar inside and a red pixel outside it; the fill
    // passes through pixels that already have the brush colour and other
    // colours alike, and stops only at black.
    Canvas canvas(9, 7);
    canvas.SetBrushColor(Black);
    canvas.FillRect(1, 1, 8, 6);
    canvas.SetBrushColor(White);
    canvas.FillRect(2, 2, 7, 5);
    canvas.SetBrushColor(Red);
    canvas.FillRect(4, 2, 5, 5);
    canvas.FillRect(0, 0, 1, 1);
    canvas.SetBrushColor(Red);
    canvas.FloodFill(2, 3, Black);
    EXPECT_EQ(Art(canvas),
              "r........\n"
              ".#######.\n"
              ".#rrrrr#.\n"
              ".#rrrrr#.\n"
              ".#rrrrr#.\n"
              ".#######.\n"
              ".........\n");

    canvas.SetBrushColor(White);
    canvas.FloodFill(6, 4, Black);
    canvas.FloodFill(8, 6, Black);
    EXPECT_EQ(Art(canvas),
              ".........\n"
              ".#######.\n"
              ".#.....#.\n"
              ".#.....#.\n"
              ".#.....#.\n"
              ".#######.\n"
              ".........\n");
}

TEST(Canvas, FillPassesBrushColouredPixelsAmongManyColours) {
    // More colours than the canvas keeps track of, one of them the brush's.
    Canvas canvas(20, 1);
    for (int x = 0; x < 20; ++x) {
        canvas.SetBrushColor(x == 18 ? Red : 0x010203u * static_cast<Color>(x + 1));
        canvas.FillRect(x, 0, x + 1, 1);
    }
    canvas.SetBrushColor(Red);
    canvas.FloodFill(0, 0, Black);
    EXPECT_EQ(Art(canvas), "rrrrrrrrrrrrrrrrrrrr\n");
}

TEST(Canvas, FillFromOutsideOrOnTheBorderColourPaintsNothing) {
    Canvas canvas(6, 4);
    canvas.SetPenWidth(1);
    canvas.MoveTo(0, 3);
    canvas.LineTo(3, 0);
    const std::string before = Art(canvas);
    canvas.SetBrushColor(Red);
    const int starts[][2] = {{-1, 0}, {6, 0}, {0, -1}, {0, 4}, {-100, 200}, {3, 0}, {1, 2}};
    for (const auto& start : starts) {
        canvas.FloodFill(start[0], start[1], Black);
        EXPECT_EQ(Art(canvas), before) << "fill from (" << start[0] << ", " << start[1] << ")";
    }
    // With white as the border the black pixel is painted; its diagonal
    // neighbours are not connected to it.
    canvas.FloodFill(0, 3, White);
    EXPECT_EQ(Art(canvas),
              "...#..\n"
              "..#...\n"
              ".#....\n"
              "r.....\n");
}

TEST(Canvas, BitsAreOpaqueRgbRows) {
    Canvas canvas(3, 2);
    canvas.SetBrushColor(0x123456);
    canvas.FillRect(1, 1, 2, 2);
    canvas.SetBrushColor(0xABCDEF);
    canvas.FloodFill(0, 0, 0x123456);
    const std::uint32_t* bits = canvas.Bits();
    EXPECT_EQ(bits[0], 0xFFABCDEFu);
    EXPECT_EQ(bits[4], 0xFF123456u);
    EXPECT_EQ(canvas.Pixel(1, 1), 0x123456u);
    EXPECT_EQ(canvas.Pixel(2, 1), 0xABCDEFu);
}

// A pasted rectangle lands where it is put, cut to both canvases.
TEST(Canvas, PasteCopiesARectangleCutToBothCanvases) {
    Canvas source(4, 3);
    source.SetBrushColor(Black);
    source.FillRect(0, 0, 2, 3);
    source.SetBrushColor(Red);
    source.FillRect(2, 0, 4, 3);
    source.SetBrushColor(0x123456);
    source.FillRect(3, 2, 4, 3);
    const struct {
        int left, top, width, height, x, y;
        const char* art;
    } cases[] = {
        {0, 0, 4, 3, 1, 1,
         "......\n"
         ".##rr.\n"
         ".##rr.\n"
         ".##r?.\n"},
        {1, 1, 3, 2, 0, 0,
         "#rr...\n"
         "#r?...\n"
         "......\n"
         "......\n"},
        {0, 0, 4, 3, 4, 2,  // past the right and the bottom
         "......\n"
         "......\n"
         "....##\n"
         "....##\n"},
        {0, 0, 4, 3, -2, -1,  // past the left and the top
         "rr....\n"
         "r?....\n"
         "......\n"
         "......\n"},
        {2, 0, 5, 5, 0, 0,  // more than the source has
         "rr....\n"
         "rr....\n"
         "r?....\n"
         "......\n"},
        {-1, 0, 2, 1, 0, 0,  // from before the source's left edge
         ".#....\n"
         "......\n"
         "......\n"
         "......\n"},
        {0, 0, 4, 3, 6, 0, "......\n......\n......\n......\n"},  // wholly beyond
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.art);
        Canvas canvas(6, 4);
        canvas.Paste(source, c.left, c.top, c.width, c.height, c.x, c.y);
        EXPECT_EQ(Art(canvas), c.art);
    }
}

// The colours a paste brings in conduct a later fill of that colour, as
// pixels painted in any other way do.
TEST(Canvas, AFillPassesThroughPastedPixelsOfItsColour) {
    Canvas bar(1, 4);
    bar.SetBrushColor(Red);
    bar.FillRect(0, 0, 1, 4);
    Canvas canvas(5, 4);
    canvas.Paste(bar, 0, 0, 1, 4, 2, 0);
    canvas.SetBrushColor(Red);
    canvas.FloodFill(0, 0, Black);
    EXPECT_EQ(Art(canvas),
              "rrrrr\n"
              "rrrrr\n"
              "rrrrr\n"
              "rrrrr\n");
}

}  // namespace
}  // namespace tessalune
