// Boards of any shape and any set of pieces: their cells, symmetries and
// parts, their coverings against a brute force, and the built-in boards
// written as files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brute_force.h"
#include "catalogue/board_definition.h"
#include "catalogue/board_list.h"
#include "catalogue/board_shape.h"
#include "search/coverings.h"

namespace tessalune {
namespace {

BoardDefinition FileBoard(const std::vector<std::string>& drawing, PieceSet pieces, int syms = 0) {
    BoardFileContents contents;
    contents.Name = "test board";
    contents.Pieces = pieces;
    if (syms != 0) contents.Syms = syms;
    contents.Drawing = drawing;
    return BoardFromFile(contents);
}

PieceSet PiecesOf(const std::string& letters) {
    PieceSet pieces = 0;
    for (const char c : letters) pieces |= 1u << (c - 'A');
    return pieces;
}

// The hexagon of side two: 24 triangles, every symmetry of the grid.
const std::vector<std::string> Hexagon24 = {"..XXXXX", ".XXXXXXX", ".XXXXXXX", "..XXXXX"};

TEST(FileBoards, CellsComeInSearchOrderFromLineZero) {
    // Two blank lines first: the strips move up, the triangles keep their kind.
    const BoardDefinition board = FileBoard({"", "", ".XX", "XX"}, PiecesOf("A") , 0);
    ASSERT_EQ(board.Cells.size(), 4u);
    // Line 2, columns 1 and 2: a down triangle (2 + 1 odd) and an up one.
    EXPECT_EQ(board.Cells[0].Line, 0);
    EXPECT_FALSE(board.Cells[0].Up());
    EXPECT_TRUE(board.Cells[1].Up());
    EXPECT_EQ(board.Cells[1].Line, 0);
    // Line 3: column 1 (a down triangle) comes before column 0 (up).
    EXPECT_FALSE(board.Cells[2].Up());
    EXPECT_TRUE(board.Cells[3].Up());
    EXPECT_EQ(DrawingOf(board), (std::vector<std::string>{"", "", ".XX", "XX"}));
}

// A covering of a file board is written as its drawing, blank lines kept:
// they decide which way the triangles point.
TEST(FileBoards, CoveringTextKeepsTheDrawingsLines) {
    const BoardDefinition board = FileBoard({"", "", "..XXX", "..XXX"}, PiecesOf("E"));
    std::vector<std::string> texts;
    ForEachCovering(board, [&](const Covering& c) {
        texts.push_back(CoveringText(board, c));
        EXPECT_EQ(CoveringDrawing(board, c), (std::vector<std::string>{"", "", "..EEE", "..EEE"}));
        return true;
    });
    EXPECT_EQ(texts, std::vector<std::string>{"//..EEE/..EEE"});
}

TEST(FileBoards, SymmetriesAndParts) {
    const struct {
        const char* name;
        std::vector<std::string> drawing;
        std::size_t symmetries;
        std::vector<int> parts;
    } boards[] = {
        {"hexagon", Hexagon24, 12, {24}},
        {"strip of six", {"XXXXXX"}, 2, {6}},
        {"parallelogram", {".XXXXXX", "XXXXXX"}, 2, {12}},
        {"two strips apart", {"XXXXXX", "", "XXXXXXX"}, 1, {7, 6}},
        {"single triangle", {"X"}, 6, {1}},
        {"two triangles apart", {"X.X"}, 2, {1, 1}},
    };
    for (const auto& b : boards) {
        SCOPED_TRACE(b.name);
        const BoardDefinition board = FileBoard(b.drawing, AllPieceSet);
        EXPECT_EQ(Symmetries(board.Cells).size(), b.symmetries);
        EXPECT_EQ(PartSizes(board.Cells), b.parts);
    }
    for (int i = 0; i < BuiltInBoards().Size(); ++i)
        EXPECT_EQ(static_cast<int>(Symmetries(BuiltInBoards()[i].Cells).size()) * BuiltInBoards()[i].Syms, 12);
}

TEST(FileBoards, PartsThatNoPiecesCoverGiveNoCoveringWithoutASearch) {
    const BoardDefinition split = FileBoard({"XXXXXXXX", "", "XXXXXXXXXX"}, PiecesOf("ABC"));
    EXPECT_EQ(UncoverablePart(split), 10);
    EXPECT_EQ(CountCoverings(split, 1), 0);
    EXPECT_EQ(CountDistinctCoverings(split, 1), 0);
    EXPECT_EQ(UncoverablePart(FileBoard(Hexagon24, PiecesOf("ABCD"))), 0);
}

struct SmallBoard {
    const char* name;
    std::vector<std::string> drawing;
    const char* pieces;
};

void PrintTo(const SmallBoard& b, std::ostream* os) { *os << b.name << " with " << b.pieces; }

class AgainstBruteForce : public ::testing::TestWithParam<SmallBoard> {};

// Every covering and every covering up to symmetry, as the brute force
// counts them, for boards of few pieces where some pieces or coverings are
// symmetric themselves.
TEST_P(AgainstBruteForce, CountsAndDistinctCountsAgree) {
    const SmallBoard& b = GetParam();
    const BoardDefinition board = FileBoard(b.drawing, PiecesOf(b.pieces));
    const testing::BruteForceCount expected = testing::CountByBruteForce(testing::DrawingShape(b.drawing), board.Pieces);
    ASSERT_EQ(CellCount(board) % PieceCells, 0);
    EXPECT_EQ(CountCoverings(board, 1), expected.coverings);
    EXPECT_EQ(CountCoverings(board, 3), expected.coverings);
    EXPECT_EQ(ForEachCovering(board, [](const Covering&) { return true; }), expected.coverings);
    EXPECT_EQ(CountDistinctCoverings(board, 1), expected.distinct);
    EXPECT_EQ(CountDistinctCoverings(board, 2), expected.distinct);
}

const std::vector<std::string> Triangle36 = {"X", "XXX", "XXXXX", "XXXXXXX", "XXXXXXXXX", "XXXXXXXXXXX"};

INSTANTIATE_TEST_SUITE_P(
    SmallBoards, AgainstBruteForce,
    ::testing::Values(SmallBoard{"strip", {"XXXXXX"}, "I"}, SmallBoard{"strip", {"XXXXXX"}, "A"},
                      // One covering that every symmetry maps onto itself.
                      SmallBoard{"hexagon of six", {"..XXX", "..XXX"}, "E"},
                      SmallBoard{"parallelogram", {"..XXXXXX", ".XXXXXX"}, "AB"},
                      SmallBoard{"parallelogram", {"..XXXXXXXXX", ".XXXXXXXXX"}, "BDJ"},
                      SmallBoard{"three strips", {"...XXXXXXXX", "..XXXXXXXX", ".XXXXXXXX"}, "BDJL"},
                      // Twelve coverings, all images of one.
                      SmallBoard{"hexagon", Hexagon24, "ABFH"}, SmallBoard{"hexagon", Hexagon24, "BCHK"},
                      SmallBoard{"hexagon", Hexagon24, "ABCD"}, SmallBoard{"triangle", Triangle36, "BFGHIK"},
                      SmallBoard{"triangle", Triangle36, "ABDGHI"},
                      SmallBoard{"two parts", {"..XXX.XXXXXX", "..XXX"}, "EI"},
                      // Parts far apart in the same strips: the search's windows
                      // take two and three words.
                      SmallBoard{"far parts",
                                 {"..XXXXXXXXX" + std::string(21, '.') + "XXX", ".XXXXXXXXX" + std::string(22, '.') + "XXX"},
                                 "BDEJ"},
                      SmallBoard{"farther parts",
                                 {"..XXXXXXXXX" + std::string(49, '.') + "XXX", ".XXXXXXXXX" + std::string(50, '.') + "XXX"},
                                 "BDEJ"},
                      SmallBoard{"three strips and a far bar",
                                 {"...XXXXXXXX" + std::string(40, '.') + "XXXXXX", "..XXXXXXXX", ".XXXXXXXX"},
                                 "BDIJL"},
                      SmallBoard{"holed triangle", {"X", "XXX", "XX...", "XX...XX", "XXXXXXXXX", "XXXXXXXXXXX"}, "BFHIK"}),
    [](const ::testing::TestParamInfo<SmallBoard>& param) {
        return std::to_string(param.index) + "_" + param.param.pieces;
    });

// Each built-in board written as a board file and read back gives the same
// coverings in the same order; "odd hexa shape" and "harmonica", whose syms
// leaves coverings out on their shapes, are written without it and give
// every covering.
TEST(FileBoards, BuiltInBoardsKeepTheirCoveringsThroughAFile) {
    for (BoardDefinition builtIn : BuiltInBoards()) {
        SCOPED_TRACE(builtIn.Name);
        const std::string text = BoardFileText(BoardFileOf(builtIn));
        const BoardDefinition read = BoardFromFile(ParseBoardFile(text));
        if (builtIn.Name == "odd hexa shape" || builtIn.Name == "harmonica") builtIn.Syms = 0;
        EXPECT_EQ(read.Name, builtIn.Name);
        EXPECT_EQ(read.Syms, builtIn.Syms);
        EXPECT_EQ(read.Pieces, AllPieceSet);
        EXPECT_EQ(DrawingOf(read), DrawingOf(builtIn));
        std::vector<std::vector<std::string>> fromFile, fromBuiltIn;
        ForEachCovering(read, [&](const Covering& c) {
            fromFile.push_back(CoveringDrawing(read, c));
            return true;
        });
        ForEachCovering(builtIn, [&](const Covering& c) {
            fromBuiltIn.push_back(CoveringDrawing(builtIn, c));
            return true;
        });
        EXPECT_EQ(fromFile.size(), static_cast<std::size_t>(CountCoverings(builtIn, 2)));
        EXPECT_TRUE(fromFile == fromBuiltIn);
    }
}

// With every orientation, the built-in boards count each set of coverings
// that their symmetries map onto one another once; on four of them that is
// what their Syms already does.
TEST(FileBoards, DistinctCountsOfTheBuiltInBoards) {
    const std::int64_t distinct[] = {5885, 156, 5916, 4968, 749, 710};
    for (int i = 0; i < BuiltInBoards().Size(); ++i)
        EXPECT_EQ(CountDistinctCoverings(BuiltInBoards()[i], 2), distinct[i]) << BuiltInBoards()[i].Name;
}

}  // namespace
}  // namespace tessalune
