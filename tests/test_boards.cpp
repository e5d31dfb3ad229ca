// The built-in boards and board lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "catalogue/board_list.h"
#include "pattern_cells.h"
#include "grid_geometry.h"
#include "observed_state.h"
#include "session/search_session.h"

namespace tessalune {
namespace {

// Compares the built-in boards with a hand-written table of expected facts, then checks how a
// board list behaves when full and which orientations are searched. The table and BuiltInBoards()
// are matched by index, so their orders must agree. BoardCells turns a pattern into cell numbers,
// which the tests count, compare with a session set up from the same board, and turn into a shape
// whose symmetries are counted.
struct BoardFacts {
    const char* name;
    int width, syms, length, lastCell;
};

// The row order is that of BuiltInBoards(). Adding or moving a board means changing this table and
// the symmetries array further down together.
const BoardFacts kBoards[] = {
    {"BTC 6 - onion shape", 7, 6, 160, 157}, {"Diamond shape", 6, 3, 230, 226}, {"odd hexa shape", 7, 6, 160, 155},
    {"tenyo no.6", 7, 6, 160, 157},          {"harmonica", 7, 6, 180, 179},     {"Hexagon", 8, 2, 140, 137},
};

// Cells are numbered from 1, so the character at index p - 1 is cell p: "X--X" gives 1 and 4. The
// result is in ascending order.
std::vector<int> BoardCells(const std::string& pattern) {
    std::vector<int> cells;
    for (int p = 1; p <= static_cast<int>(pattern.size()); ++p)
        if (pattern[static_cast<std::size_t>(p - 1)] == 'X') cells.push_back(p);
    return cells;
}

TEST(BuiltInBoards, AreTheSixBoardsInOrder) {
    // An ASSERT, because the loop indexes kBoards up to the list's size: a seventh board would
    // read past the end of the table.
    ASSERT_EQ(BuiltInBoards().Size(), 6);
    for (int i = 0; i < BuiltInBoards().Size(); ++i) {
        const BoardFacts& f = kBoards[i];
        const BoardDefinition& def = BuiltInBoards()[i];
        EXPECT_EQ(def.Name, f.name);
        EXPECT_EQ(def.Width, f.width) << f.name;
        EXPECT_EQ(def.Pieces, AllPieceSet) << f.name;
        EXPECT_EQ(def.Syms, f.syms) << f.name;
        EXPECT_EQ(static_cast<int>(def.Pattern.size()), f.length) << f.name;
        EXPECT_EQ(CellCount(def), 72) << f.name;
    }
}

TEST(BuiltInBoards, PatternsAreWholeRowsOf72CellsOutsideColumn9) {
    for (const BoardDefinition& board : BuiltInBoards()) {
        const std::string& pattern = board.Pattern;
        EXPECT_EQ(pattern.size() % RowLength, 0u) << board.Name;
        EXPECT_EQ(pattern.find_first_not_of("X-"), std::string::npos);
        const std::vector<int> cells = BoardCells(pattern);
        EXPECT_EQ(cells.size(), 72u) << board.Name;
        for (const int cell : cells) EXPECT_NE(CellColumn(cell), 9) << board.Name;
    }
}

// The cells in search order are the pattern's cells in the order of their numbers.
TEST(BuiltInBoards, SetUpFreesTheBoardsCellsInTheOrderOfTheirNumbers) {
    for (int i = 0; i < BuiltInBoards().Size(); ++i) {
        const BoardDefinition& board = BuiltInBoards()[i];
        SearchSession session;
        session.SetUp(board);
        EXPECT_EQ(CellOfPosition(board.Cells.back()), kBoards[i].lastCell) << kBoards[i].name;
        const std::vector<int> cells = BoardCells(board.Pattern);
        const testing::NumberedCells values = testing::NumberedValues(board, session.State());
        // The whole grid is checked, not just the board's own cells: a cell marked X must hold
        // FreeCell and any other -1, so a cell freed by mistake fails as well.
        for (int k = FirstGridCell; k <= LastGridCell; ++k) {
            const bool isCell = std::find(cells.begin(), cells.end(), k) != cells.end();
            EXPECT_EQ(values[k], isCell ? FreeCell : -1) << kBoards[i].name << " cell " << k;
        }
    }
}

// Syms is the share of piece 10's orientations that leaves one covering of
// each set the board's symmetries map onto one another.
TEST(BuiltInBoards, SymsTimesTheBoardsSymmetriesIsTwelve) {
    // Indexed like kBoards. With the Syms from that table the products are 6 * 2, 3 * 4 and 2 * 6,
    // each of them 12.
    const int symmetries[] = {2, 4, 2, 2, 2, 6};
    for (int i = 0; i < BuiltInBoards().Size(); ++i) {
        const BoardDefinition& board = BuiltInBoards()[i];
        const testing::Shape shape = testing::ShapeOfCells(BoardCells(board.Pattern));
        EXPECT_EQ(testing::SymmetryCount(shape), symmetries[i]) << board.Name;
        EXPECT_EQ(board.Syms * testing::SymmetryCount(shape), 12) << board.Name;
    }
}

TEST(BoardList, HoldsUpToItsCapacityThenIgnoresAdditions) {
    BoardList list;
    for (int n = 0; n < BoardListCapacity; ++n) {
        // The width n + 1 and the numbered name differ from entry to entry, so an entry stored in
        // the wrong slot shows up.
        list.Add(BoardFromPattern("board " + std::to_string(n), n + 1, 1, "X---------"));
        ASSERT_EQ(list.Size(), n + 1);
        EXPECT_EQ(list[n].Width, n + 1);
    }
    // The list is full here. Both additions must leave the size as it is, and the last entry must
    // keep its name, which shows that it was not overwritten.
    list.Add(BoardFromPattern("one too many", 1, 1, "X"));
    list.Add(BoardFromPattern("and another", 1, 1, "X"));
    EXPECT_EQ(list.Size(), BoardListCapacity);
    EXPECT_EQ(list[BoardListCapacity - 1].Name, "board " + std::to_string(BoardListCapacity - 1));
}

TEST(BoardDefinition, SearchedOrientationsGivePieceTenTheBoardsSyms) {
    for (const BoardDefinition& board : BuiltInBoards()) {
        // Only SymmetryPiece is cut down to the board's Syms; the other pieces keep their full
        // orientation count. Piece numbers start at 1.
        const OrientationCounts counts = SearchedOrientations(board);
        for (int piece = 1; piece <= PieceCount; ++piece)
            EXPECT_EQ(counts[piece], piece == SymmetryPiece ? board.Syms : Pieces().OrientCount[piece]) << board.Name;
    }
}

}  // namespace
}  // namespace tessalune
