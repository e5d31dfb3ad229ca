// The editor's board without its window: which version of board file holds
// it, where a piece added goes among the others, and what keeps a drawn
// piece from being one.

#include <gtest/gtest.h>

#include <functional>

#include "edited_board.h"
#include "piece_drawing_dialog.h"

namespace tessalune::testing {
namespace {

EditedBoard Drawn(const std::vector<std::string>& drawing, int top = 0, int left = 0) {
    EditedBoard board;
    for (std::size_t line = 0; line < drawing.size(); ++line)
        for (std::size_t column = 0; column < drawing[line].size(); ++column)
            if (drawing[line][column] == 'X')
                board.Set({top + static_cast<int>(line), left + static_cast<int>(column)}, true);
    return board;
}

PieceKind Named(const std::string& name, bool oneSided = false) {
    const NamedPiece* piece = PieceNamed(name);
    return {piece->Name, piece->Form, 1, oneSided, false};
}

// Version 1 while it holds the board; version 2 for anything more.
TEST(EditedBoard, SavedInTheFirstVersionThatHoldsIt) {
    struct Case {
        const char* what;
        std::function<void(EditedBoard&)> change;
        int version;
    };
    const std::vector<Case> cases = {
        {"the hexiamonds, each once", [](EditedBoard&) {}, 1},
        {"some of them", [](EditedBoard& b) { SetCopies(b, Named("C"), 0); }, 1},
        {"no pieces", [](EditedBoard& b) { b.Kinds.clear(); }, 1},
        {"a copy more", [](EditedBoard& b) { SetCopies(b, Named("C"), 2); }, 2},
        {"a pentiamond", [](EditedBoard& b) { SetCopies(b, Named("5-1"), 1); }, 2},
        {"a one-sided hexiamond", [](EditedBoard& b) { SetCopies(b, Named("C", true), 1); }, 2},
        {"a drawn piece", [](EditedBoard& b) { SetCopies(b, {"bar", NormalizedShape({{0, 0}, {0, 1}}), 1, false, true}, 1); }, 2},
        {"pieces face up", [](EditedBoard& b) { b.Mirror = false; }, 2},
        {"72 cells", [](EditedBoard& b) { for (int x = 0; x < 52; ++x) b.Set({3, x}, true); }, 1},
        {"73 cells", [](EditedBoard& b) { for (int x = 0; x < 53; ++x) b.Set({3, x}, true); }, 2},
        {"64 columns", [](EditedBoard& b) { b.Set({0, 63 + 2}, true); }, 1},
        {"65 columns", [](EditedBoard& b) { b.Set({0, 64 + 2}, true); }, 2},
        {"48 lines", [](EditedBoard& b) { b.Set({47 + 5, 2}, true); }, 1},
        {"49 lines", [](EditedBoard& b) { b.Set({48 + 5, 2}, true); }, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EditedBoard board = Drawn({"XXXXXXXXXX", "XXXXXXXXXX"}, 5, 2);  // 20 cells from column 2, line 5
        board.Syms = 2;
        test.change(board);
        EXPECT_EQ(FileVersionOf(board), test.version);
        const BoardFileContents contents = FileContentsOf(board);
        EXPECT_EQ(contents.Version, test.version);
        // Syms only in version 1; the text read back is the board again.
        EXPECT_EQ(contents.Syms.has_value(), test.version == 1);
        const EditedBoard again = EditedBoardOf(contents);
        EXPECT_EQ(again.Cells().size(), board.Cells().size());
        EXPECT_EQ(again.Kinds, board.Kinds);
        EXPECT_EQ(again.Mirror, board.Mirror);
    }
}

// A family piece goes where its family lists it among the pieces there, a
// drawn one after them; copies stay from 0 to 256; 0 takes the piece away.
TEST(EditedBoard, SetCopiesKeepsTheFamiliesOrder) {
    EditedBoard board;
    board.Kinds.clear();
    const PieceKind bar{"bar", NormalizedShape({{0, 0}, {0, 1}}), 1, false, true};
    SetCopies(board, bar, 1);
    SetCopies(board, Named("5-3"), 1);
    SetCopies(board, Named("A"), 1);
    SetCopies(board, Named("5-1"), 2);
    SetCopies(board, Named("4-2", true), 1);
    SetCopies(board, Named("4-2"), 1);
    SetCopies(board, Named("7-3"), 1);
    EXPECT_EQ(KindsText(board.Kinds), "4-2, one-sided 4-2, 5-1 x2, 5-3, A, 7-3, bar");
    SetCopies(board, Named("5-1"), 1000);
    EXPECT_EQ(CopiesOf(board, Named("5-1")), MaxPiecesOnBoard);
    SetCopies(board, Named("5-1"), 64);
    SetCopies(board, Named("4-2"), 0);
    SetCopies(board, bar, 0);
    SetCopies(board, Named("L"), 0);  // not there: nothing changes
    EXPECT_EQ(KindsText(board.Kinds), "one-sided 4-2, 5-1 x64, 5-3, A, 7-3");
    EXPECT_EQ(CopiesOf(board, Named("4-2")), 0);
    EXPECT_EQ(CopiesOf(board, Named("4-2", true)), 1);
}

// Pieces placed in advance are kept as read and saved again, moved with the
// drawing; one whose kind or triangles the board no longer has is not.
// A board opened in the editor and saved keeps its file's comments.
TEST(EditedBoard, KeepsTheFilesComments) {
    const BoardFileContents contents = ParseBoardFile(
        "tessalune board 2\n# from the bench\nname: C\n# two sets\npieces: tetriamonds x2\nboard:\n"
        "..XXXXX\n.XXXXXXX\n.XXXXXXX\n..XXXXX\n");
    EditedBoard board = EditedBoardOf(contents);
    board.Name = "Renamed";
    const std::string written = BoardFileText(FileContentsOf(board));
    EXPECT_EQ(written.rfind("tessalune board 2\n# from the bench\n# two sets\nname: Renamed\n", 0), 0u) << written;
    EXPECT_TRUE(BoardFileText(FileContentsOf(EditedBoard{})).find('#') == std::string::npos);
}

// The status line tells the parts that the placed pieces leave, as "check"
// does: a cell they wall in rules out every covering.
TEST(EditedBoard, StatusCountsThePartsThePlacedPiecesLeave) {
    const EditedBoard board = EditedBoardOf(ParseBoardFile("tessalune board 2\nname: Hook\n"
                                                           "pieces: one-sided tetriamonds, 5-4 x2, hook\nmirror: no\n"
                                                           "piece hook:\nXXX\nX.X\n"
                                                           "board:\n..XXXXXXX\n.aaaXXXXXX\n.XaaXXXXXX\n..XXXXXX\n"));
    EXPECT_EQ(StatusText(board), "31 cells, 7 pieces need 31; 2 parts: 25 and 1 cells left to cover; symmetries: 1 "
                                 "(keeping the placed pieces: 1); no covering is possible: a part of 25 cells; "
                                 "placed in advance: a = hook");
    EXPECT_EQ(UncoverablePartOf(board), 25);
}

TEST(EditedBoard, StatusTellsPiecesPastTheLimit) {
    EditedBoard board;
    board.Set({0, 0}, true);
    board.Kinds = {{"1-1", {{0, 0}}, MaxPiecesOnBoard + 1}};
    EXPECT_NE(StatusText(board).find("; more pieces than a board file holds (256, counting copies)"), std::string::npos)
        << StatusText(board);
    board.Kinds.front().Copies = MaxPiecesOnBoard;
    EXPECT_EQ(StatusText(board).find("more pieces"), std::string::npos) << StatusText(board);
}

// A board opened to be edited gets room above and to the left where the
// grid has it; its file is the same.
TEST(EditedBoard, AMarginLeavesTheFileAsItWas) {
    const BoardFileContents contents =
        ParseBoardFile("tessalune board 2\nname: P\npieces: pentiamonds x2\nboard:\naaaXXXXXXXXXXXXXXXXXX\n"
                       ".aaXXXXXXXXXXXXXXXXX\n");
    const EditedBoard board = EditedBoardOf(contents);
    const EditedBoard moved = WithMargin(board);
    ASSERT_EQ(moved.CellCount(), board.CellCount());
    EXPECT_TRUE(moved.Has({MarginAround, MarginAround}));
    EXPECT_FALSE(moved.Has({0, 0}));
    EXPECT_TRUE(moved.PlacedAt({MarginAround, MarginAround + 1}));
    EXPECT_EQ(BoardFileText(FileContentsOf(moved)), BoardFileText(FileContentsOf(board)));

    // At the grid's far corner there is no room to move it.
    EditedBoard corner;
    corner.Set({EditedBoard::Lines - 1, EditedBoard::Columns - 1}, true);
    EXPECT_EQ(WithMargin(corner).Cells(), corner.Cells());
}

TEST(EditedBoard, KeepsThePiecesPlacedInAdvance) {
    const std::string text =
        "tessalune board 2\nname: Placed\npieces: pentiamonds x2\nboard:\naaaXXXXXXXXXXXXXXXbbb\n.aaXXXXXXXXXXXXXXXbb\n";
    const BoardFileContents contents = ParseBoardFile(text);
    ASSERT_EQ(contents.Placed.size(), 2u);
    EditedBoard board = EditedBoardOf(contents);
    EXPECT_TRUE(board.PlacedAt({0, 1}));
    EXPECT_FALSE(board.PlacedAt({0, 3}));
    EXPECT_EQ(StatusText(board), "40 cells, 8 pieces need 40; 1 part: 30 cells left to cover; symmetries: 2 "
                                 "(keeping the placed pieces: 2); placed in advance: a = 5-1, b = 5-1");
    const std::string written = BoardFileText(contents);  // the families named by their pieces
    EXPECT_EQ(BoardFileText(FileContentsOf(board)), written);

    // Drawn elsewhere on the grid, the same file.
    EditedBoard moved;
    moved.Kinds = board.Kinds;
    moved.Placed = board.Placed;
    for (EditedPlacement& placed : moved.Placed)
        for (GridPosition& p : placed.Cells) p = {p.Line + 4, p.X + 6};
    for (const GridPosition& p : board.Cells()) moved.Set({p.Line + 4, p.X + 6}, true);
    moved.Name = "Placed";
    EXPECT_EQ(BoardFileText(FileContentsOf(moved)), written);

    EditedBoard lessCells = board;
    lessCells.Set({1, 19}, false);  // a triangle of b
    EXPECT_EQ(FileContentsOf(lessCells).Placed.size(), 1u);
    EditedBoard otherKinds = board;
    SetCopies(otherKinds, Named("5-1"), 0);  // the kind of both
    EXPECT_TRUE(FileContentsOf(otherKinds).Placed.empty());
}

TEST(EditedBoard, WhatKeepsADrawnPieceFromBeingOne) {
    const std::vector<PieceKind> known = {{"bar", NormalizedShape({{0, 0}, {0, 1}}), 1, false, true}};
    const Shape three = {{0, 0}, {0, 1}, {0, 2}};
    std::vector<GridPosition> thirteen;
    for (int x = 0; x < 13; ++x) thirteen.push_back({0, x});
    struct Case {
        std::string name;
        std::vector<GridPosition> cells;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"", three, "the piece needs a name"},
        {"a b", three, "the piece name \"a b\" must be 1 to 32 letters, digits, \"-\" or \"_\""},
        {std::string(33, 'a'), three, "the piece name \"" + std::string(33, 'a') + "\" must be 1 to 32 letters, digits, \"-\" or \"_\""},
        {"x3", three, "the piece name \"x3\" is taken by the program: in \"pieces:\" it means copies"},
        {"7-3m", three, "the piece name \"7-3m\" is taken by the program (\"tessalune-cli pieces\" lists its names)"},
        {"hexiamonds", three, "the piece name \"hexiamonds\" is taken by the program (\"tessalune-cli pieces\" lists its names)"},
        {"bar", three, "the board has a piece \"bar\" already"},
        {"tri", {}, "click the triangles of the piece"},
        {"tri", thirteen, "piece \"tri\" has 13 triangles, more than 12"},
        {"tri", {{0, 0}, {0, 2}}, "piece \"tri\" is not joined edge to edge"},
        {"tri", three, ""},
        {"Bar_2-x", three, ""},
    };
    for (const Case& test : cases) EXPECT_EQ(DrawnPieceProblem(test.name, test.cells, known), test.problem) << test.name;
}

}  // namespace
}  // namespace tessalune::testing
