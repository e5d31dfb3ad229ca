// The board picture: scale, corner points, outlines and fills.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_drawing.h"
#include "grid.h"
#include "headless_window.h"
#include "recording_window.h"
#include "solver.h"
#include "stukjes.h"

namespace tessalune {
namespace {

constexpr int Onion = 0;
constexpr int Diamond = 1;
constexpr int Hexagon = 5;
constexpr int HexagonHole = 74;

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;

struct PointF {
    double x;
    double y;
};

// Pixel position of a grid corner given in half sides and strip heights.
PointF ToPixels(TScale scale, double x, double y) { return {scale.B * (x / 2 + 3), scale.H * (y + 0.5)}; }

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

PointF Centre(TScale scale, int cell) {
    double x = 0, y = 0;
    for (const PointF& p : CellCorners(cell)) {
        x += p.x / 3;
        y += p.y / 3;
    }
    return ToPixels(scale, x, y);
}

// Middle of a board cell's edge, in the order of EdgeNeighbours: the
// horizontal edge, the left edge, the right edge.
PointF EdgeMiddle(TScale scale, int cell, int edge) {
    const std::vector<PointF> c = CellCorners(cell);
    static constexpr int down[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    static constexpr int up[3][2] = {{1, 2}, {0, 1}, {0, 2}};
    const auto& ends = CellOdd(cell) ? up[edge] : down[edge];
    const PointF a = c[static_cast<std::size_t>(ends[0])];
    const PointF b = c[static_cast<std::size_t>(ends[1])];
    return ToPixels(scale, (a.x + b.x) / 2, (a.y + b.y) / 2);
}

bool InImage(PointF p) { return p.x >= 2 && p.y >= 2 && p.x <= ImageWidth - 3 && p.y <= ImageHeight - 3; }

TColor ColourAt(const TCanvas& canvas, PointF p) { return canvas.Pixel(Round(p.x), Round(p.y)); }

// Whether a black pixel of the bitmap lies within two pixels of p.
bool BlackNear(const TCanvas& canvas, PointF p) {
    for (int y = Round(p.y) - 2; y <= Round(p.y) + 2; ++y)
        for (int x = Round(p.x) - 2; x <= Round(p.x) + 2; ++x)
            if (x >= 0 && y >= 0 && x < canvas.Width() && y < canvas.Height() && canvas.Pixel(x, y) == Black)
                return true;
    return false;
}

// A headless window that draws every picture of the search into a canvas.
class PictureWindow : public testing::RecordingWindow {
public:
    explicit PictureWindow(int board) : RecordingWindow(board) {}

    TCanvas canvas{ImageWidth, ImageHeight};

    void DrawBoard(const TSolver& solver) override {
        tessalune::DrawBoard(canvas, solver);
        RecordingWindow::DrawBoard(solver);
    }
};

// The board of a freshly set-up search, as its set-up drew it.
TCanvas FirstSetUpPicture(TSolver& solver, int board) {
    PictureWindow window(board);
    TSearchCursor cursor;
    solver.StartSearch(window, cursor);
    return window.canvas;
}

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
        const TScale scale = BoardScale(ImageWidth, c.width);
        EXPECT_EQ(scale.B, c.b) << "Width " << c.width;
        EXPECT_EQ(scale.H, c.h) << "Width " << c.width;
    }
}

TEST(BoardDrawing, CornerAndFillPointsOfTheOnionBoard) {
    EnsureCatalogue();
    const TScale scale = BoardScale(ImageWidth, PuzzleDefs[Onion].Width);
    ASSERT_EQ(scale.B, 43);
    ASSERT_EQ(scale.H, 37);

    const struct {
        int d, i;
        TSweepTriangle t;
    } triangles[] = {{0, 1, {150, 194, 172, 18, 55}}, {2, 2, {150, 194, 172, 92, 129}}};
    for (const auto& c : triangles) {
        const TSweepTriangle t = SweepTriangle(scale, c.d, c.i);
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
        const TPoint p = FillPoint(scale, c.cell);
        EXPECT_EQ(p.X, c.x) << "cell " << c.cell;
        EXPECT_EQ(p.Y, c.y) << "cell " << c.cell;
    }

    // In the picture: cell 1's top edge is part of the outline, its inside white.
    TSolver solver;
    const TCanvas canvas = FirstSetUpPicture(solver, Onion);
    EXPECT_EQ(canvas.Pixel(172, 18), Black);
    EXPECT_EQ(canvas.Pixel(172, 37), White);
    EXPECT_EQ(canvas.Pixel(193, 37), White);
}

// The empty board, with the stack pointing at a free cell as after an
// earlier search: only the outline of the board and of its holes is drawn.
TEST(BoardDrawing, EmptyBoardShowsOnlyItsOutline) {
    EnsureCatalogue();
    for (int board = 0; board <= LastPuzzle; ++board) {
        SCOPED_TRACE(PuzzleDefs[board].Name);
        TSolver solver;
        FirstSetUpPicture(solver, board);
        int firstCell = 1;
        while (solver.Board[firstCell] != FreeCell) ++firstCell;
        solver.CellStack.Fill(firstCell);
        TCanvas canvas(ImageWidth, ImageHeight);
        DrawBoard(canvas, solver);
        const TScale scale = BoardScale(ImageWidth, solver.CurPuzzle.Width);

        for (int cell = 1; cell <= BoardHigh; ++cell) {
            if (CellColumn(cell) == 9 || !InImage(Centre(scale, cell))) continue;
            EXPECT_EQ(ColourAt(canvas, Centre(scale, cell)), White) << "cell " << cell;
            if (solver.Board[cell] != FreeCell) continue;
            const auto neighbours = EdgeNeighbours(cell);
            for (int edge = 0; edge < 3; ++edge) {
                const int neighbour = neighbours[static_cast<std::size_t>(edge)];
                EXPECT_EQ(BlackNear(canvas, EdgeMiddle(scale, cell, edge)), solver.CellValue(neighbour) != FreeCell)
                    << "edge between " << cell << " and " << neighbour;
            }
        }
        EXPECT_EQ(canvas.Pixel(0, 0), White);
        EXPECT_EQ(canvas.Pixel(ImageWidth - 1, ImageHeight - 1), White);
    }
}

TEST(BoardDrawing, FirstSetUpTurnsTheOutsideBlackAndLeavesTheBoardWhite) {
    EnsureCatalogue();
    for (int board = 0; board <= LastPuzzle; ++board) {
        SCOPED_TRACE(PuzzleDefs[board].Name);
        TSolver solver;
        const TCanvas canvas = FirstSetUpPicture(solver, board);
        const TScale scale = BoardScale(ImageWidth, solver.CurPuzzle.Width);
        for (int cell = 1; cell <= BoardHigh; ++cell) {
            if (CellColumn(cell) == 9 || !InImage(Centre(scale, cell))) continue;
            const bool white = solver.Board[cell] == FreeCell || (board == Hexagon && cell == HexagonHole);
            EXPECT_EQ(ColourAt(canvas, Centre(scale, cell)), white ? White : Black) << "cell " << cell;
        }
        EXPECT_EQ(canvas.Pixel(0, 0), Black);
        EXPECT_EQ(canvas.Pixel(ImageWidth - 1, ImageHeight - 1), Black);
    }
}

TEST(BoardDrawing, EveryCoveringOfTheDiamondFillsEachPieceAndNothingElse) {
    EnsureCatalogue();
    TSolver solver;
    PictureWindow window(Diamond);
    int checked = 0;
    window.onCovering = [&](const TSolver& s) {
        ++checked;
        const TScale scale = BoardScale(ImageWidth, s.CurPuzzle.Width);
        for (int cell = 1; cell <= BoardHigh; ++cell) {
            if (CellColumn(cell) == 9 || !InImage(Centre(scale, cell))) continue;
            const TColor expected = s.Board[cell] == OutsideCell ? White : PieceColors[s.Board[cell]];
            ASSERT_EQ(ColourAt(window.canvas, Centre(scale, cell)), expected)
                << "covering " << s.SolutionCount << ", cell " << cell;
        }
        ASSERT_EQ(window.canvas.Pixel(0, 0), White);
        ASSERT_EQ(window.canvas.Pixel(ImageWidth - 1, ImageHeight - 1), White);
    };
    solver.Solve(window);
    EXPECT_EQ(checked, solver.SolutionCount);
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace tessalune
