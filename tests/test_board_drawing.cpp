// The board picture: scale, corner points, outlines and fills.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "catalogue/board_list.h"
#include "pattern_cells.h"
#include "picture/board_drawing.h"
#include "observed_state.h"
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
        int cell;
        SweepTriangle t;
    } triangles[] = {{1, {150, 194, 172, 18, 55}}, {42, {150, 194, 172, 92, 129}}};
    for (const auto& c : triangles) {
        const SweepTriangle t = SweepTriangleAt(scale, PositionOfCell(c.cell));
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
        const Point p = FillPoint(scale, PositionOfCell(c.cell));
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
        while (picture.ValueAt(PositionOfCell(firstCell)) != FreeCell) ++firstCell;
        std::fill(picture.Fills.begin(), picture.Fills.end(), PositionOfCell(firstCell));
        const Canvas canvas = Drawn(picture);
        const Scale scale = BoardScale(ImageWidth, picture.Width);

        for (int cell = 1; cell <= LastGridCell; ++cell) {
            if (CellColumn(cell) == 9 || !InImage(Centre(scale, cell))) continue;
            EXPECT_EQ(ColourAt(canvas, Centre(scale, cell)), White) << "cell " << cell;
            if (picture.ValueAt(PositionOfCell(cell)) != FreeCell) continue;
            const auto neighbours = EdgeNeighbours(cell);
            for (int edge = 0; edge < 3; ++edge) {
                const int neighbour = neighbours[static_cast<std::size_t>(edge)];
                EXPECT_EQ(BlackNear(canvas, EdgeMiddle(scale, cell, edge)),
                          picture.ValueAt(PositionOfCell(neighbour)) != FreeCell)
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
            const bool white =
                picture.ValueAt(PositionOfCell(cell)) == FreeCell || (board == Hexagon && cell == HexagonHole);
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
        const testing::NumberedCells values = testing::NumberedValues(s.Board(), s.State());
        for (int cell = 1; cell <= LastGridCell; ++cell) {
            if (CellColumn(cell) == 9 || !InImage(Centre(scale, cell))) continue;
            const std::int32_t value = values[cell];
            const Color expected = value == -1 ? White : PieceColors[value];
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

// A covering kept as its placements gives the picture the window showed when
// the search found it, on a built-in board and on a board of four pieces.
TEST(BoardDrawing, AKeptCoveringGivesThePictureShownAtIt) {
    BoardFileContents four;
    four.Name = "hexagon of four pieces";
    four.Pieces = 1u | 1u << 1 | 1u << 5 | 1u << 7;  // A B F H
    four.Drawing = {"..XXXXX", ".XXXXXXX", ".XXXXXXX", "..XXXXX"};
    for (const BoardDefinition& board : {Board(Diamond), BoardFromFile(four)}) {
        SCOPED_TRACE(board.Name);
        SearchSession session;
        testing::RecordingListener listener;
        int checked = 0;
        listener.onCovering = [&](const SearchSession& s) {
            ++checked;
            EXPECT_EQ(PictureOfCovering(board, s.State().PlacedPieces()), s.Picture());
            const Canvas canvas = Drawn(s.Picture());
            EXPECT_EQ(canvas.Pixel(0, 0), White);  // no fill of another board's search reaches the outside
            return ::testing::Test::HasFailure() ? AfterCovering::Stop : AfterCovering::GoOn;
        };
        session.SetUp(board);
        session.Run(listener);
        EXPECT_GT(checked, 0);
    }
}

// The pictures of the built-in boards are the ones the program has always
// drawn: fingerprints of the set-up pictures of one session going through
// the six boards in turn (the first with the stacks of a new session, the
// others with what the previous search left), and of every 397th covering
// from the first.
TEST(BoardDrawing, BuiltInPicturesAreAsTheyWere) {
    struct Fingerprints {
        std::uint64_t setUp;
        std::vector<std::uint64_t> coverings;
    };
    const Fingerprints expected[] = {
        {0xeeb6b8d385748115ull,
         {0x2cd1a5db25d86a47ull, 0x45c302e7512f280full, 0x1a3f752dffc44256ull, 0x05b8400c48985650ull, 0x20f2946af48214c7ull, 0x6ad322bf7fe4ce5dull, 0x1433311db69922d4ull, 0x07e18fec2f43b009ull, 0x87188fce06ada1c9ull, 0x45454e1bc40c5ef6ull, 0xd571d473f6889c22ull, 0x3924b4bac5f84301ull, 0xd44c56c88b2a295aull, 0xf934780326be549dull, 0x68b841509dd2ec06ull}},
        {0xab1b82bd5bf48ebdull,
         {0xaba0328417338fd5ull}},
        {0x52708b5a8f7e0543ull,
         {0x2c9e05ada752e059ull, 0x2328f754d16328f2ull, 0x41e8bfe1d4f27ebeull, 0x7c140dfcf953268eull, 0x33b2901c25b48091ull, 0x48bf1381ade69b8eull, 0xdcab90510b4d7e7bull, 0x66d8784537a88a89ull, 0xbf6e5d6f105f1efdull, 0x5f1cdb22bc063a9full, 0x67936dabe6eb4c52ull, 0x8f9f1232ad7b4802ull, 0x8310c150dfea4d94ull, 0x25a45cea15527362ull, 0x758ef87423c84bacull, 0x58d3704effaea3f8ull}},
        {0xd2e0aff198c59c22ull,
         {0xd16da5057402751bull, 0x3b7ef9eaea84d9a7ull, 0x9610d72c640defb3ull, 0x05499618efff912aull, 0x42181763eea1374eull, 0x1690d9182a9f73f5ull, 0x71ec1d69e92989a8ull, 0x0251b0ff9a4b6300ull, 0xc107e4d6e28fb110ull, 0x082ef12731152e13ull, 0x4f25067cfee8c808ull, 0xc68247c8b4b929eeull, 0xa4973679ffe4d3c8ull}},
        {0xef84bac817017768ull,
         {0xeefc1a344597780full, 0xcbaa3f4bb5216e1full, 0x6c458935d18bb3b4ull}},
        {0x707182b35f5885d1ull,
         {0x99260f7459261375ull, 0xa630c2deb0d3d632ull}},
    };
    const auto fingerprint = [](const BoardPicture& picture) {
        const Canvas canvas = Drawn(picture);
        std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the pixels
        for (int i = 0; i < ImageWidth * ImageHeight; ++i) {
            hash ^= canvas.Bits()[i] & 0xFFFFFFu;
            hash *= 1099511628211ull;
        }
        return hash;
    };
    SearchSession session;
    for (int board = 0; board < BuiltInBoards().Size(); ++board) {
        SCOPED_TRACE(Board(board).Name);
        session.SetUp(Board(board));
        EXPECT_EQ(fingerprint(session.Picture()), expected[board].setUp);
        std::vector<std::uint64_t> coverings;
        testing::RecordingListener listener;
        listener.onCovering = [&](const SearchSession& s) {
            if (s.State().SolutionCount % 397 == 1) coverings.push_back(fingerprint(s.Picture()));
            return AfterCovering::GoOn;
        };
        session.Run(listener);
        EXPECT_EQ(coverings, expected[board].coverings);
    }
}

}  // namespace
}  // namespace tessalune
