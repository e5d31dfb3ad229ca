// Pieces placed in advance on version-2 boards (letters a to z in the
// drawing): read and written back, refused where they are no piece of the
// set, counted against the brute force with the placed pieces fixed, and
// drawn with a mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "broken_board_files.h"
#include "brute_force.h"
#include "catalogue/board_definition.h"
#include "catalogue/board_file.h"
#include "catalogue/board_shape.h"
#include "grid_geometry.h"
#include "picture/board_svg.h"
#include "search/distinct_coverings.h"
#include "search/exact_cover/kind_coverings.h"
#include "session/covering_picture.h"

namespace tessalune {
namespace {

namespace lattice = testing;

struct PlacedBoard {
    const char* name;
    std::string file;  // from "pieces:" on
    std::vector<std::pair<int, int>> families;  // the pieces: every piece of a size, so many times each
    bool mirror;
    std::int64_t coverings;
    std::int64_t distinct;
};

void PrintTo(const PlacedBoard& b, std::ostream* os) { *os << b.name; }

std::string FileText(const PlacedBoard& b) { return "tessalune board 2\nname: " + std::string(b.name) + "\n" + b.file; }

std::vector<std::string> BoardDrawing(const std::string& file) {
    std::vector<std::string> drawing;
    for (std::size_t at = file.find("board:\n") + 7; at < file.size();) {
        const std::size_t end = file.find('\n', at);
        drawing.push_back(file.substr(at, end - at));
        at = end + 1;
    }
    return drawing;
}

// The brute force's view of the file: every character but '.' a cell, and
// each letter's triangles a fixed copy of the piece whose orientations hold
// their shape.
struct BruteBoard {
    lattice::Shape cells;
    std::vector<lattice::KindPiece> pieces;
    std::vector<lattice::FixedPiece> fixed;
};

BruteBoard BruteBoardOf(const PlacedBoard& b) {
    BruteBoard brute;
    for (const auto& [size, copies] : b.families)
        for (const lattice::Shape& form : lattice::Polyiamonds(size, false))
            brute.pieces.push_back({form, copies, b.mirror});
    const std::vector<std::string> drawing = BoardDrawing(b.file);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        lattice::Shape triangles;
        for (int line = 0; line < static_cast<int>(drawing.size()); ++line)
            for (int column = 0; column < static_cast<int>(drawing[static_cast<std::size_t>(line)].size()); ++column) {
                const char c = drawing[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
                if (c != '.' && c != ' ') brute.cells.insert(lattice::DrawingTriangle(line, column));
                if (c == letter) triangles.insert(lattice::DrawingTriangle(line, column));
            }
        if (triangles.empty()) continue;
        std::size_t piece = 0;
        for (; piece < brute.pieces.size(); ++piece) {
            std::set<lattice::Shape> orientations;
            for (int turns = 0; turns < 6; ++turns)
                for (const bool reflect : {false, true})
                    if (b.mirror || !reflect)
                        orientations.insert(
                            lattice::Normalised(lattice::Transform(brute.pieces[piece].Form, turns, reflect)));
            if (orientations.contains(lattice::Normalised(triangles))) break;
        }
        EXPECT_LT(piece, brute.pieces.size()) << letter;
        brute.fixed.push_back({triangles, piece});
    }
    return brute;
}

BoardDefinition Board(const PlacedBoard& b) { return BoardFromFile(ParseBoardFile(FileText(b))); }

const std::vector<PlacedBoard> PlacedBoards = {
    // The hexagon of 24 has twelve symmetries; a 4-1 on its left edge keeps
    // none of them (6 coverings, 1 distinct without it).
    {"hexagon, 4-1 on the edge", "pieces: tetriamonds x2\nboard:\n..aXXXX\n.aaXXXXX\n.aXXXXXX\n..XXXXX\n", {{4, 2}},
     true, 1, 1},
    // Two straight pentiamonds that the half turn swaps: it still counts,
    // the reflections no longer (544 coverings, 139 distinct without them).
    {"hexagon 40, two bars",
     "pieces: pentiamonds x2\nboard:\n..aaaaaXXXX\n.XXXXXXXXXXX\n.XXXXXXXXXXX\n..XXXXbbbbb\n", {{5, 2}}, true, 5, 4},
    // One bar alone: no symmetry keeps it.
    {"hexagon 40, one bar",
     "pieces: pentiamonds x2\nboard:\n..XXXXXXXXX\n.XXXXXXXXXXX\n.XXXXXXXXXXX\n..XXXXbbbbb\n", {{5, 2}}, true, 34, 34},
    // One of three copies placed (30 coverings, 15 distinct without it).
    {"tetriamonds x3, one placed",
     "pieces: tetriamonds x3\n"
     "board:\n....XXXXX\n..XXXXXXXXX\n..XXXXXXXXX\n..XXXXXXXXX\n.....aaa\n......a\n",
     {{4, 3}}, true, 22, 11},
    // A placed piece that cuts off the corner: no covering.
    {"trapezoid, corner cut off", "pieces: tetriamonds x2\nboard:\n....XXX\n...XXXXX\n..aaXXXXX\n.XaaXXXXXX\n", {{4, 2}},
     true, 0, 0},
    // Without mirror images (36 coverings, 19 distinct without the bar).
    {"hexagon 40, not turned over",
     "pieces: pentiamonds x2\nmirror: no\nboard:\n..XXXaaaaaX\n.XXXXXXXXXXX\n.XXXXXXXXXXX\n..XXXXXXXXX\n", {{5, 2}},
     false, 6, 6},
    // Every piece placed: one covering.
    {"hexagon of six, all placed", "pieces: moniamonds x2, diamonds x2\nboard:\naab\ncdd\n", {{1, 2}, {2, 2}}, true, 1,
     1},
};

class PlacedAgainstBruteForce : public ::testing::TestWithParam<PlacedBoard> {};

TEST_P(PlacedAgainstBruteForce, CountsAgree) {
    const PlacedBoard& b = GetParam();
    const BruteBoard brute = BruteBoardOf(b);
    const lattice::KindBruteForce expected =
        lattice::KindCoveringsByBruteForce(brute.cells, brute.pieces, false, brute.fixed);
    EXPECT_EQ(expected.count.coverings, b.coverings);
    EXPECT_EQ(expected.count.distinct, b.distinct);
    const BoardDefinition board = Board(b);
    EXPECT_EQ(CountKindCoverings(board), expected.count.coverings);
    EXPECT_EQ(CountDistinctKindCoverings(board), expected.count.distinct);
    for (const int threads : {2, 3}) {
        EXPECT_EQ(CountKindCoverings(board, threads), expected.count.coverings) << threads << " threads";
        EXPECT_EQ(CountDistinctKindCoverings(board, threads), expected.count.distinct) << threads << " threads";
    }
    // In every order each covering once, the placed pieces in each.
    for (const ListOrder order : {ListOrder::Board, ListOrder::Fast, ListOrder::Random}) {
        std::set<std::string> listed;
        const std::int64_t passed = ForEachKindCovering(
            board,
            [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
                const std::string text = KindCoveringText(board, options, covering);
                EXPECT_TRUE(listed.insert(text).second) << text;
                for (const PlacedPiece& piece : board.Placed) {
                    std::string cells;
                    for (const GridPosition& p : piece.Cells)
                        cells.append(cells.empty() ? ":" : ",")
                            .append(std::to_string(p.Line + board.DrawingLine))
                            .append(".")
                            .append(std::to_string(p.X + board.DrawingColumn));
                    EXPECT_NE(text.find(cells), std::string::npos) << text;
                }
                return true;
            },
            nullptr, {order, 5});
        EXPECT_EQ(passed, expected.count.coverings);
    }
    EXPECT_EQ(ForEachDistinctKindCovering(board, [](const PlacementOptions&, std::span<const std::int32_t>) { return true; }),
              expected.count.distinct);
}

INSTANTIATE_TEST_SUITE_P(SmallBoards, PlacedAgainstBruteForce, ::testing::ValuesIn(PlacedBoards));

const std::string Header = "tessalune board 2\nname: N\n";

TEST(PlacedPieces, ReadAsPiecesOfTheSetOnTheirCells) {
    const BoardFileContents c = ParseBoardFile(Header +
                                               "pieces: 4-1, 4-2 x2, one-sided 5-2, moniamonds x13\n"
                                               "board:\n"
                                               "XXXXbXXXXXXX\n"
                                               "XXaabbbXXX\n"
                                               ".XXaaXXXX\n");
    EXPECT_EQ(c.Drawing, (std::vector<std::string>{"XXXXXXXXXXXX", "XXXXXXXXXX", ".XXXXXXXX"}));
    ASSERT_EQ(c.Placed.size(), 2u);
    EXPECT_EQ(c.Placed[0].Letter, 'a');
    EXPECT_EQ(c.Kinds[static_cast<std::size_t>(c.Placed[0].Kind)].Name, "4-1");
    EXPECT_EQ(c.Placed[0].Cells, (std::vector<GridPosition>{{1, 2}, {1, 3}, {2, 3}, {2, 4}}));
    EXPECT_EQ(c.Placed[1].Letter, 'b');
    EXPECT_EQ(c.Kinds[static_cast<std::size_t>(c.Placed[1].Kind)].Name, "4-2");
    // On the board, in its own places; the cells left and the copies left.
    const BoardDefinition board = BoardFromFile(c);
    EXPECT_EQ(CellCount(board), 30);
    EXPECT_EQ(CellsLeft(board).size(), 22u);
    const std::vector<PieceKind> left = KindsLeft(board);
    EXPECT_EQ(left[0].Copies, 0);
    EXPECT_EQ(left[1].Copies, 1);
    EXPECT_EQ(left[2].Copies, 1);
}

// Written back with its letters, a board reads as itself; a letter left
// out of the alphabet stays where it was.
TEST(PlacedPieces, BoardFileTextRoundTrips) {
    const std::string text = Header +
                             "pieces: 4-1, 4-2 x2, one-sided 5-2, 1-1 x11\n"
                             "board:\n"
                             "..XXdXXXXXXX\n"
                             "XXaadddXXX\n"
                             ".XXaaXXXX\n";
    const BoardFileContents c = ParseBoardFile(text);
    const BoardDefinition board = BoardFromFile(c);
    const std::string written = BoardFileText(BoardFileOf(board));
    EXPECT_EQ(written, text);
    EXPECT_EQ(BoardFromFile(ParseBoardFile(written)), board);
    EXPECT_EQ(ParseBoardFile(BoardFileText(c)).Placed, c.Placed);
}

TEST(PlacedPieces, ProblemsNameTheLineOfTheLetter) {
    const std::vector<testing::BrokenFile> files = {
        // No piece of the set: a shape of none, or one the set never turns over to.
        {Header + "pieces: tetriamonds\nboard:\nXXXXXX\nXaaaXX\n", 6,
         "the cells of \"a\" (3 triangles) are no piece of the set in an orientation it allows"},
        {Header + "pieces: one-sided 4-1\nboard:\n..a\n.aa\n.a\n", 5, "are no piece of the set"},
        {Header + "pieces: 4-1\nmirror: no\nboard:\n..a\n.aa\n.a\n", 6, "are no piece of the set"},
        {Header + "pieces: 4-1, 4-2\nboard:\nXXXX\nbXXX\nbbb\n", 6, "the cells of \"b\" are not joined edge to edge"},
        // One copy, two letters of its shape.
        {Header + "pieces: diamonds, moniamonds x2\nboard:\nXaa\nbb\n", 6,
         "\"b\" is piece 2-1, but its one copy is placed by another letter already"},
        {Header + "pieces: 2-1 x2, moniamonds\nboard:\naab\n..bcc\n", 6,
         "\"c\" is piece 2-1, but its 2 copies are placed by other letters already"},
        {Header + "pieces: moniamonds\nboard:\nab\n", 5, "\"b\" places one piece more than the set has (1 piece)"},
        // A letter elsewhere than in the drawing, or in a version-1 file.
        {Header + "pieces: p\npiece p:\nXa\nboard:\nXX\n", 5, "\"a\" in column 2 of the drawing"},
        {"tessalune board 1\nname: N\npieces: A\nboard:\naXXXXX\n", 5,
         "\"a\" in column 1 of the drawing: use X for a cell and . or a space for none"},
        {Header + "pieces: A\nboard:\nAXXXXX\n", 5, "use X for a cell, a to z for a cell of a placed piece"},
        // The placed cells count with the others.
        {Header + "pieces: triamonds x2\nboard:\naaaXX\n", 4, "the drawing has 5 cells, but the pieces have 6"},
    };
    testing::ExpectEachRefused(files);
}

// The placed pieces' triangles carry the mark, in the picture of a
// covering and of the board before any search, on PNG and SVG alike.
TEST(PlacedPieces, PicturesMarkThePlacedPieces) {
    const BoardDefinition board =
        BoardFromFile(ParseBoardFile(Header + "pieces: tetriamonds x2\nboard:\n..aXXXX\n.aaXXXXX\n.aXXXXXX\n..XXXXX\n"));
    for (const std::int64_t number : {0, 1}) {
        const CoveringPictureResult result = KindCoveringPicture(board, number);
        ASSERT_TRUE(result.Picture);
        std::vector<GridPosition> marked = result.Picture->Marked;
        std::sort(marked.begin(), marked.end(), SearchOrderLess);
        EXPECT_EQ(marked, board.Placed[0].Cells);
        // The placed piece is on the board, as one piece.
        for (const GridPosition& cell : board.Placed[0].Cells)
            EXPECT_EQ(result.Picture->ValueAt(cell), result.Picture->ValueAt(board.Placed[0].Cells.front()));
        EXPECT_GT(result.Picture->ValueAt(board.Placed[0].Cells.front()), 0);
    }
    const CoveringPictureResult covering = KindCoveringPicture(board, 1);
    const std::string svg = BoardSvg(*covering.Picture, 345, 537);
    std::size_t marks = 0;
    for (std::size_t at = svg.find("<rect", 1); at != std::string::npos; at = svg.find("<rect", at + 1)) ++marks;
    EXPECT_EQ(marks, 1 + board.Placed[0].Cells.size());  // the background and the marks
}

}  // namespace
}  // namespace tessalune
