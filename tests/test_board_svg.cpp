// The picture as SVG, read back: its triangles, their colours and places
// against the canvas drawing of the same picture.

#include <gtest/gtest.h>

#include <map>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "catalogue/board_list.h"
#include "picture/board_drawing.h"
#include "picture/board_svg.h"
#include "session/covering_picture.h"

namespace tessalune {
namespace {

struct SvgTriangle {
    std::array<double, 6> corners;  // x, y three times
    Color fill;
};

struct ReadSvg {
    int width = 0, height = 0;
    Color background = 0x123456;
    std::vector<SvgTriangle> triangles;
    bool outlines = false;
};

// Reads the element that starts with the given text, with sscanf's format
// for what follows it; the number of values it read.
template <class... Values>
int ReadAfter(const std::string& svg, std::size_t& from, const std::string& start, const char* format, Values*... values) {
    from = svg.find(start, from);
    if (from == std::string::npos) return 0;
    from += start.size();
    return std::sscanf(svg.c_str() + from, format, values...);
}

ReadSvg Read(const std::string& svg) {
    ReadSvg read;
    std::size_t at = 0;
    EXPECT_EQ(ReadAfter(svg, at, "<svg xmlns=\"http://www.w3.org/2000/svg\" ", "width=\"%d\" height=\"%d\"", &read.width,
                        &read.height),
              2);
    unsigned background = 0;
    EXPECT_EQ(ReadAfter(svg, at, "<rect x=\"0\" y=\"0\" ", "width=\"%*d\" height=\"%*d\" fill=\"#%6x\"/>", &background), 1);
    read.background = background;
    for (;;) {
        SvgTriangle t{};
        int c[6];
        unsigned fill = 0;
        if (ReadAfter(svg, at, "<polygon points=\"", "%d,%d %d,%d %d,%d\" fill=\"#%6x\"", &c[0], &c[1], &c[2], &c[3], &c[4],
                      &c[5], &fill) != 7)
            break;
        for (std::size_t i = 0; i < 6; ++i) t.corners[i] = c[i];
        t.fill = fill;
        read.triangles.push_back(t);
    }
    read.outlines = svg.find("<path d=\"M") != std::string::npos &&
                    svg.find("\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2\"") != std::string::npos;
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    return read;
}

// Each triangle's middle, in the canvas drawing of the same picture, has its colour.
void ExpectSameColoursAsTheCanvas(const ReadSvg& read, const BoardPicture& picture) {
    Canvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, picture);
    for (const SvgTriangle& t : read.triangles) {
        const int x = static_cast<int>((t.corners[0] + t.corners[2] + t.corners[4]) / 3);
        const int y = static_cast<int>((t.corners[1] + t.corners[3] + t.corners[5]) / 3);
        ASSERT_EQ(canvas.Pixel(x, y), t.fill) << "at " << x << ", " << y;
    }
    EXPECT_EQ(canvas.Pixel(1, 1), read.background);
}

TEST(BoardSvg, ACoveringHasTheTwelvePiecesInTheirColours) {
    const BoardPicture picture = *CoveringPicture(BuiltInBoards()[1], 1).Picture;
    const ReadSvg read = Read(BoardSvg(picture, ImageWidth, ImageHeight));
    EXPECT_EQ(read.width, ImageWidth);
    EXPECT_EQ(read.height, ImageHeight);
    EXPECT_EQ(read.background, 0xFFFFFFu);
    EXPECT_TRUE(read.outlines);
    ASSERT_EQ(read.triangles.size(), 72u);  // one per cell
    std::map<Color, int> triangles;
    for (const SvgTriangle& t : read.triangles) ++triangles[t.fill];
    ASSERT_EQ(triangles.size(), 12u);
    for (int piece = 1; piece <= PieceCount; ++piece) EXPECT_EQ(triangles[PieceColors[piece]], 6) << "piece " << piece;
    ExpectSameColoursAsTheCanvas(read, picture);
}

// The first set-up fills the outside black; the hole in the Hexagon board
// stays white, as on the canvas.
TEST(BoardSvg, TheFirstSetUpHasABlackOutsideAndAWhiteHole) {
    const BoardPicture picture = *CoveringPicture(BuiltInBoards()[5], 0).Picture;
    const ReadSvg read = Read(BoardSvg(picture, ImageWidth, ImageHeight));
    EXPECT_EQ(read.background, 0x000000u);
    ASSERT_EQ(read.triangles.size(), 73u);  // the cells and the hole
    for (const SvgTriangle& t : read.triangles) EXPECT_EQ(t.fill, 0xFFFFFFu);
    ExpectSameColoursAsTheCanvas(read, picture);
}

}  // namespace
}  // namespace tessalune
