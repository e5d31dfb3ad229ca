// The board picture: scale, corner points, outlines and fills.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/board_list.h"
#include "catalogue/grid.h"
#include "picture/board_drawing.h"
#include "recording_listener.h"
#include "session/covering_picture.h"
#include "session/search_session.h"

namespace tessalune {
namespace {

constexpr int Onion = 0;
constexpr int Diamond = 1;
constexpr int Hexagon = 5;
constexpr int HexagonHole = 74;

constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;

struct PointF {
    double x;
    double y;
};

// Pixel position of a grid corner given in half sides and strip heights.
PointF ToPixels(Scale scale, double x, double y) { return {scale.B * (x / 2 + 3), scale.H * (y + 0.5)}; }

// The three corners of a cell's triangle in half sides and strip heights:
// for a down cell top left, top right, apex; for an up cell apex, bottom
// left, bottom right.
std::vector<PointF> CellCorners(int cell) {
    const int row = CellRow(cell);
    const int c = CellColumn(cell);
    const double d = row / 2;
    if (row % 2 == 0) return {{2 * c - d + 1, d}, {2 * c - d + 3, d}, {2 * c - d + 2, d + 1}};
    return {{2 * c - d + 1, d}, {2 * c - d, d + 1}, {2 * c - d + 2, d + 1}};
}

PointF Centre(Scale scale, int cell) {
    double x = 0, y = 0;
    for (const PointF& p : CellCorners(cell)) {
        x += p.x / 3;
        y += p.y / 3;
    }
    return ToPixels(scale, x, y);
}

// Middle of a board cell's edge, in the order of EdgeNeighbours: the
// horizontal edge, the left edge, the right edge.
PointF EdgeMiddle(Scale scale, int cell, int edge) {
    const std::vector<PointF> c = CellCorners(cell);
    static constexpr int down[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    static constexpr int up[3][2] = {{1, 2}, {0, 1}, {0, 2}};
    const auto& ends = CellOdd(cell) ? up[edge] : down[edge];
    const PointF a = c[static_cast<std::size_t>(ends[0])];
    const PointF b = c[static_cast<std::size_t>(ends[1])];
    return ToPixels(scale, (a.x + b.x) / 2, (a.y + b.y) / 2);
}

bool InImage(PointF p) { return p.x >= 2 && p.y >= 2 && p.x <= ImageWidth - 3 && p.y <= ImageHeight - 3; }

Color ColourAt(const Canvas& canvas, PointF p) { return canvas.Pixel(Round(p.x), Round(p.y)); }

// Whether a black pixel of the bitmap lies within two pixels of p.
bool BlackNear(const Canvas& canvas, PointF p) {
    for (int y = Round(p.y) - 2; y <= Round(p.y) + 2; ++y)
        for (int x = Round(p.x) - 2; x <= Round(p.x) + 2; ++x)
            if (x >= 0 && y >= 0 && x < canvas.Width() && y < canvas.Height() && canvas.Pixel(x, y) == Black)
                return true;
    return false;
}

const BoardDefinition& Board(int index) { return BuiltInBoards()[index]; }

Canvas Drawn(const BoardPicture& picture) {
    Canvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, picture);
    return canvas;
}

// The board of a fresh session's first set-up, as a window draws it then.
Canvas FirstSetUpPicture(int board) { return Drawn(*CoveringPicture(Board(board), 0).Picture); }

TEST(BoardDrawing, RoundsHalvesToEven) {
    const struct {
        double value;
        int rounded;
    } cases[] = {{18.5, 18}, {55.5, 56}, {150.5, 150}, {193.5, 194}, {21.5, 22}, {0.5, 0},
                 {-0.5, 0},  {-1.5, -2}, {2.4999, 2},  {2.5001, 3},  {-2.6, -3}, {37.238, 37}};
    for (const auto& c : cases) EXPECT_EQ(Round(c.value), c.rounded) << c.value;
}

TEST(BoardDrawing, ScaleFollowsTheBoardWidth) {
    const struct {
        int width;
        int b;
        int h;
    } cases[] = {{6, 49, 42}, {7, 43, 37}, {8, 38, 33}};
    for (const auto& c : cases) {
        const Scale scale = BoardScale(ImageWidth, c.width);
        EXPECT_EQ(scale.B, c.b) << "Width " << c.width;
        EXPECT_EQ(scale.H, c.h) << "Width " << c.width;
    }
}

TEST(BoardDrawing, CornerAndFillPointsOfTheOnionBoard) {
    const Scale scale = BoardScale(ImageWidth, Board(Onion).Width);
    ASSERT_EQ(scale.B, 43);
    ASSERT_EQ(scale.H, 37);

    const struct {
        int d, i;
        SweepTriangle t;
    } triangles[] = {{0, 1, {150, 194, 172, 18, 55}}, {2, 2, {150, 194, 172, 92, 129}}};
    for (const auto& c : triangles) {
        const SweepTriangle t = SweepTriangleAt(scale, c.d, c.i);
        EXPECT_EQ(t.XLeft, c.t.XLeft);
        EXPECT_EQ(t.XRight, c.t.XRight);
        EXPECT_EQ(t.XApex, c.t.XApex);
        EXPECT_EQ(t.YTop, c.t.YTop);
        EXPECT_EQ(t.YBottom, c.t.YBottom);
    }

    const struct {
        int cell;
        int x, y;
    } fills[] = {{1, 172, 37}, {42, 172, 111}, {12, 193, 37}, {0, 129, 37}};
    for (const auto& c : fills) {
        const Point p = FillPoint(scale, c.cell);
        EXPECT_EQ(p.X, c.x) << "cell " << c.cell;
        EXPECT_EQ(p.Y, c.y) << "cell " << c.cell;
    }

    // In the picture: cell 1's top edge is part of the outline, its inside white.
    const Canvas canvas = FirstSetUpPicture(Onion);
    EXPECT_EQ(canvas.Pixel(172, 18), Black);
    EXPECT_EQ(canvas.Pixel(172, 37), White);
    EXPECT_EQ(canvas.Pixel(193, 37), White);
}

// The empty board, with the stack pointing at a free cell as after an
// earlier search: only the outline of the board and of its holes is drawn.
TEST(BoardDrawing, EmptyBoardShowsOnlyItsOutline) {
    for (int board = 0; board < BuiltInBoards().Size(); ++board) {
        SCOPED_TRACE(Board(board).Name);
        BoardPicture picture = *CoveringPicture(Board(board), 0).Picture;
        int firstCell = 1;
        while (picture.Cells[firstCell] != FreeCell) ++firstCell;
        picture.FillCells.fill(firstCell);
        const Canvas canvas = Drawn(picture);
        const Scale scale = BoardScale(ImageWidth, picture.Width);

        for (int cell = 1; cell <= LastGridCell; ++cell) {
            if (CellColumn(cell) == 9 || !InImage(Centre(scale, cell))) continue;
            EXPECT_EQ(ColourAt(canvas, Centre(scale, cell)), White) << "cell " << cell;
            if (picture.Cells[cell] != FreeCell) continue;
            const auto neighbours = EdgeNeighbours(cell);
            for (int edge = 0; edge < 3; ++edge) {
                const int neighbour = neighbours[static_cast<std::size_t>(edge)];
                EXPECT_EQ(BlackNear(canvas, EdgeMiddle(scale, cell, edge)), picture.CellValue(neighbour) != FreeCell)
                    << "edge between " << cell << " and " << neighbour;
            }
        }
        EXPECT_EQ(canvas.Pixel(0, 0), White);
        EXPECT_EQ(canvas.Pixel(ImageWidth - 1, ImageHeight - 1), White);
    }
}

TEST(BoardDrawing, FirstSetUpTurnsTheOutsideBlackAndLeavesTheBoardWhite) {
    for (int board = 0; board < BuiltInBoards().Size(); ++board) {
        SCOPED_TRACE(Board(board).Name);
        const BoardPicture picture = *CoveringPicture(Board(board), 0).Picture;
        const Canvas canvas = Drawn(picture);
        const Scale scale = BoardScale(ImageWidth, picture.Width);
        for (int cell = 1; cell <= LastGridCell; ++cell) {
            if (CellColumn(cell) == 9 || !InImage(Centre(scale, cell))) continue;
            const bool white = picture.Cells[cell] == FreeCell || (board == Hexagon && cell == HexagonHole);
            EXPECT_EQ(ColourAt(canvas, Centre(scale, cell)), white ? White : Black) << "cell " << cell;
        }
        EXPECT_EQ(canvas.Pixel(0, 0), Black);
        EXPECT_EQ(canvas.Pixel(ImageWidth - 1, ImageHeight - 1), Black);
    }
}

TEST(BoardDrawing, EveryCoveringOfTheDiamondFillsEachPieceAndNothingElse) {
    SearchSession session;
    testing::RecordingListener listener;
    int checked = 0;
    listener.onCovering = [&](const SearchSession& s) {
        ++checked;
        const BoardPicture picture = s.Picture();
        const Canvas canvas = Drawn(picture);
        const Scale scale = BoardScale(ImageWidth, picture.Width);
        for (int cell = 1; cell <= LastGridCell; ++cell) {
            if (CellColumn(cell) == 9 || !InImage(Centre(scale, cell))) continue;
            const std::int32_t value = s.State().Cells[cell];
            const Color expected = value == OutsideCell ? White : PieceColors[value];
            EXPECT_EQ(ColourAt(canvas, Centre(scale, cell)), expected)
                << "covering " << s.State().SolutionCount << ", cell " << cell;
        }
        EXPECT_EQ(canvas.Pixel(0, 0), White);
        EXPECT_EQ(canvas.Pixel(ImageWidth - 1, ImageHeight - 1), White);
        return ::testing::Test::HasFailure() ? AfterCovering::Stop : AfterCovering::GoOn;
    };
    session.SetUp(Board(Diamond));
    session.Run(listener);
    EXPECT_EQ(checked, session.State().SolutionCount);
    EXPECT_GT(checked, 0);
}

// The picture of covering N is the one a window's first search shows there,
// and a number past the last covering gives none but the count.
TEST(BoardDrawing, CoveringPictureIsTheWindowsPictureOfThatCovering) {
    SearchSession session;
    testing::RecordingListener listener;
    std::vector<BoardPicture> shown;
    listener.onCovering = [&](const SearchSession& s) {
        shown.push_back(s.Picture());
        return AfterCovering::GoOn;
    };
    session.SetUp(Board(Diamond));
    session.Run(listener);
    ASSERT_EQ(shown.size(), 156u);
    for (const std::int64_t n : {1, 2, 77, 156})
        EXPECT_EQ(CoveringPicture(Board(Diamond), n).Picture, shown[static_cast<std::size_t>(n - 1)]) << n;
    const CoveringPictureResult past = CoveringPicture(Board(Diamond), 157);
    EXPECT_FALSE(past.Picture.has_value());
    EXPECT_EQ(past.Coverings, 156);
}

}  // namespace
}  // namespace tessalune
