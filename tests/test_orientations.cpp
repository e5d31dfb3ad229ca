// The orientation table checked against the geometry of the grid: every row
// is a connected piece, each piece's rows are exactly its turns and mirror
// images, and the twelve pieces are the twelve hexiamonds.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "pattern_cells.h"
#include "catalogue/pieces.h"
#include "grid_geometry.h"

namespace tessalune {
namespace {

using testing::Shape;

// Pieces and their orientations count from 1 in these tables, so loops run from 1 up to and
// including PieceCount or OrientCount[piece]. The six offsets of a row count from 0.
const auto& Offsets = Pieces().Offsets;
const auto& OddRow = Pieces().OddRow;
const auto& OrientCount = Pieces().OrientCount;

// Anchors in the middle of a wide area, one of each row parity.
constexpr int EvenAnchor = 44;
// Offsets reach 53 at most, as CountsAndOffsetLayout checks, so the highest cells used are 34 + 53
// = 87 and 44 + 53 = 97.
constexpr int OddAnchor = 34;

// The same offsets give another figure from an anchor of the other parity, so the caller chooses
// the parity: the row's own for the real piece, the opposite one to see what becomes of it.
std::vector<int> PlacedCells(int piece, int orientation, bool oddAnchor) {
    const int anchor = oddAnchor ? OddAnchor : EvenAnchor;
    std::vector<int> cells;
    for (const int offset : Offsets[piece][orientation]) cells.push_back(anchor + offset);
    return cells;
}

Shape OrientationShape(int piece, int orientation) {
    return testing::Normalised(
        testing::ShapeOfCells(PlacedCells(piece, orientation, OddRow[piece][orientation])));
}

// All connected sets of six triangles, up to shifts along the grid.
std::set<Shape> AllFixedHexiamonds() {
    // Starts with the single triangles at the two anchors and adds one triangle a round. The five
    // rounds, for sizes 1 to 5, end with shapes of six.
    std::set<Shape> shapes = {testing::Normalised(testing::ShapeOfCells({EvenAnchor})),
                              testing::Normalised(testing::ShapeOfCells({OddAnchor}))};
    for (int size = 1; size < PieceCells; ++size) {
        std::set<Shape> grown;
        for (const Shape& shape : shapes)
            for (const auto& t : shape)
                for (int edge = 0; edge < 3; ++edge) {
                    // The neighbour across an edge mirrors the opposite corner.
                    const auto& p = t[static_cast<std::size_t>((edge + 1) % 3)];
                    const auto& q = t[static_cast<std::size_t>((edge + 2) % 3)];
                    const auto& r = t[static_cast<std::size_t>(edge)];
                    // The new corner is p + q - r: with p = (1, 0), q = (0, 1) and r = (0, 0) it
                    // is (1, 1), on the far side of the edge from p to q.
                    testing::Triangle n = {p, q, {p.first + q.first - r.first, p.second + q.second - r.second}};
                    // Corners are kept sorted so that a triangle has one form; otherwise the
                    // lookup below could miss one that is already in the shape.
                    std::sort(n.begin(), n.end());
                    if (shape.count(n)) continue;
                    Shape bigger = shape;
                    bigger.insert(n);
                    // One shape is reached by adding its triangles in different orders and at
                    // different places. Shifting it to its normal position lets the set keep it
                    // once.
                    grown.insert(testing::Normalised(bigger));
                }
        shapes = grown;
    }
    return shapes;
}

class OrientationTable : public ::testing::Test {};

TEST_F(OrientationTable, CountsAndOffsetLayout) {
    // The counts add up to the 94 checked at the end. This array starts at 0, hence expected[piece
    // - 1].
    const int expected[PieceCount] = {6, 6, 3, 6, 1, 12, 6, 12, 6, 12, 12, 12};
    int total = 0;
    for (int piece = 1; piece <= PieceCount; ++piece) {
        EXPECT_EQ(OrientCount[piece], expected[piece - 1]) << "piece " << piece;
        total += OrientCount[piece];
        for (int o = 1; o <= OrientCount[piece]; ++o) {
            const auto& offsets = Offsets[piece][o];
            EXPECT_EQ(offsets[0], 0);
            for (int s = 1; s < PieceCells; ++s) {
                // Rising offsets that start at 0 make the anchor the lowest-numbered cell of the
                // piece.
                EXPECT_GT(offsets[s], offsets[s - 1]) << "piece " << piece << " orientation " << o;
                EXPECT_LE(offsets[s], 53);
            }
        }
    }
    EXPECT_EQ(total, 94);
}

TEST_F(OrientationTable, EveryRowIsEdgeJoinedFromAnAnchorOfItsParity) {
    for (int piece = 1; piece <= PieceCount; ++piece)
        for (int o = 1; o <= OrientCount[piece]; ++o) {
            const std::vector<int> cells = PlacedCells(piece, o, OddRow[piece][o]);
            EXPECT_TRUE(testing::EdgeConnected(cells)) << "piece " << piece << " orientation " << o;
            for (const int cell : cells) EXPECT_NE(CellColumn(cell), 9) << "piece " << piece;
        }
}

TEST_F(OrientationTable, FromTheOtherParity22RowsFormAnotherTableEntry) {
    std::set<Shape> table;
    for (int piece = 1; piece <= PieceCount; ++piece)
        for (int o = 1; o <= OrientCount[piece]; ++o) table.insert(OrientationShape(piece, o));
    int connected = 0;
    for (int piece = 1; piece <= PieceCount; ++piece)
        for (int o = 1; o <= OrientCount[piece]; ++o) {
            // Takes the parity that the row is not meant for. Most of the 94 rows fall apart
            // there: 22 stay connected and 72 do not. Those 22 must match some row of the table,
            // though not necessarily one of the same piece.
            const std::vector<int> cells = PlacedCells(piece, o, !OddRow[piece][o]);
            if (!testing::EdgeConnected(cells)) continue;
            ++connected;
            EXPECT_TRUE(table.count(testing::Normalised(testing::ShapeOfCells(cells))))
                << "piece " << piece << " orientation " << o;
        }
    EXPECT_EQ(connected, 22);
}

TEST_F(OrientationTable, EachPieceHoldsExactlyItsTurnsAndMirrorImages) {
    for (int piece = 1; piece <= PieceCount; ++piece) {
        std::set<Shape> rows;
        for (int o = 1; o <= OrientCount[piece]; ++o) rows.insert(OrientationShape(piece, o));
        EXPECT_EQ(static_cast<int>(rows.size()), OrientCount[piece]) << "piece " << piece << " repeats a row";
        // The set has dropped repeats, so the size check above is what catches a row listed twice;
        // this one catches a row that is missing or belongs to another piece.
        EXPECT_EQ(rows, testing::Orbit(OrientationShape(piece, 1))) << "piece " << piece;
        // Six turns, each with or without a mirror image, make 12 motions. A piece that 12 / n of
        // them leave unchanged has n orientations: piece 5 has 1 and so 12 symmetries, piece 3 has
        // 3 and so 4.
        EXPECT_EQ(OrientCount[piece] * testing::SymmetryCount(OrientationShape(piece, 1)), 12);
    }
}

TEST_F(OrientationTable, TheTwelvePiecesAreTheTwelveHexiamonds) {
    std::set<Shape> table;
    for (int piece = 1; piece <= PieceCount; ++piece)
        for (int o = 1; o <= OrientCount[piece]; ++o) table.insert(OrientationShape(piece, o));
    EXPECT_EQ(table.size(), 94u) << "two pieces share a shape";
    // The other side is grown from single triangles without the table, so equality shows that no
    // hexiamond is missing and no row is anything else.
    EXPECT_EQ(table, AllFixedHexiamonds());
}

// Each run of orientations turns the piece 60 degrees at a time, all runs the
// same way: this order decides the order in which coverings are found.
TEST_F(OrientationTable, SuccessiveOrientationsTurnTheSameWay) {
    // The lengths of a piece's runs add up to its orientation count. A run of 3 belongs to a piece
    // that looks the same after half a turn, so three steps of 60 degrees show all its positions.
    std::map<int, std::vector<int>> runLengths = {{1, {6}}, {2, {6}}, {3, {3}}, {4, {6}}, {5, {1}},
                                                  {6, {6, 6}}, {7, {3, 3}}, {8, {6, 6}}, {9, {3, 3}},
                                                  {10, {6, 6}}, {11, {6, 6}}, {12, {6, 6}}};
    // Both ways to turn by 60 degrees, in sixths of a full turn: 5 sixths forward are 1 sixth
    // back. A way that fails for any pair is erased for good, so what is left holds for all
    // pieces.
    std::set<int> directions = {1, 5};
    for (const auto& [piece, runs] : runLengths) {
        int first = 1;
        for (const int length : runs) {
            // Compares neighbours within a run only, five pairs for a run of 6 and none for a run
            // of 1. The step from one run to the next is not a turn and is left out.
            for (int o = first; o < first + length - 1; ++o)
                for (auto it = directions.begin(); it != directions.end();) {
                    const Shape turned = testing::Normalised(testing::Transform(OrientationShape(piece, o), *it, false));
                    it = turned == OrientationShape(piece, o + 1) ? std::next(it) : directions.erase(it);
                }
            first += length;
        }
    }
    // None left would mean that the runs turn in different ways, two left that the pairs do not
    // tell the ways apart.
    EXPECT_EQ(directions.size(), 1u);
}

TEST_F(OrientationTable, HexagonOnlyFromAnEvenAnchor) {
    ASSERT_EQ(OrientCount[5], 1);
    EXPECT_FALSE(OddRow[5][1]);
    // Pins the exact offsets, as the shape tests compare up to a shift and would not notice
    // another choice of anchor.
    EXPECT_EQ(Offsets[5][1], (OrientationOffsets{0, 10, 11, 20, 21, 31}));
}

}  // namespace
}  // namespace tessalune
