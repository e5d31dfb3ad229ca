// The picture as SVG, read back: its triangles, their colours and places
// against the canvas drawing of the same picture.

#include <gtest/gtest.h>

#include <map>
#include <regex>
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

ReadSvg Read(const std::string& svg) {
    ReadSvg read;
    std::smatch m;
    EXPECT_TRUE(std::regex_search(svg, m, std::regex(R"re(<svg xmlns="http://www.w3.org/2000/svg" width="(\d+)" height="(\d+)")re")));
    read.width = std::stoi(m[1]);
    read.height = std::stoi(m[2]);
    EXPECT_TRUE(std::regex_search(svg, m, std::regex(R"re(<rect x="0" y="0" width="\d+" height="\d+" fill="#([0-9a-f]{6})"/>)re")));
    read.background = static_cast<Color>(std::stoul(m[1], nullptr, 16));
    const std::regex polygon(R"re(<polygon points="(-?\d+),(-?\d+) (-?\d+),(-?\d+) (-?\d+),(-?\d+)" fill="#([0-9a-f]{6})")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polygon); it != std::sregex_iterator(); ++it) {
        SvgTriangle t;
        for (std::size_t i = 0; i < 6; ++i) t.corners[i] = std::stod((*it)[static_cast<int>(i) + 1]);
        t.fill = static_cast<Color>(std::stoul((*it)[7], nullptr, 16));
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
