// The built-in boards and board lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "catalogue/board_list.h"
#include "catalogue/grid.h"
#include "grid_geometry.h"
#include "search/search_tables.h"
#include "session/search_session.h"

namespace tessalune {
namespace {

struct BoardFacts {
    const char* name;
    int width, height, syms, length, lastCell;
};

const BoardFacts kBoards[] = {
    {"BTC 6 - onion shape", 7, 8, 6, 160, 157}, {"Diamond shape", 6, 12, 3, 230, 226},
    {"odd hexa shape", 7, 8, 6, 160, 155},      {"tenyo no.6", 7, 8, 6, 160, 157},
    {"harmonica", 7, 9, 6, 180, 179},           {"Hexagon", 8, 8, 2, 140, 137},
};

std::vector<int> BoardCells(const std::string& pattern) {
    std::vector<int> cells;
    for (int p = 1; p <= static_cast<int>(pattern.size()); ++p)
        if (pattern[static_cast<std::size_t>(p - 1)] == 'X') cells.push_back(p);
    return cells;
}

TEST(BuiltInBoards, AreTheSixBoardsInOrder) {
    ASSERT_EQ(BuiltInBoards().Size(), 6);
    for (int i = 0; i < BuiltInBoards().Size(); ++i) {
        const BoardFacts& f = kBoards[i];
        const BoardDefinition& def = BuiltInBoards()[i];
        EXPECT_EQ(def.Name, f.name);
        EXPECT_EQ(def.Width, f.width) << f.name;
        EXPECT_EQ(def.Height, f.height) << f.name;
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

TEST(BuiltInBoards, SetUpFreesTheBoardsCellsAndFindsItsLastCell) {
    for (int i = 0; i < BuiltInBoards().Size(); ++i) {
        const BoardDefinition& board = BuiltInBoards()[i];
        SearchSession session;
        session.SetUp(board);
        const auto tables = std::make_unique<SearchTables>();
        tables->Build(board.Pattern, SearchedOrientations(board));
        EXPECT_EQ(tables->LastCell, kBoards[i].lastCell) << kBoards[i].name;
        const std::vector<int> cells = BoardCells(board.Pattern);
        for (int k = FirstGridCell; k <= LastGridCell; ++k) {
            const bool isCell = std::find(cells.begin(), cells.end(), k) != cells.end();
            EXPECT_EQ(session.State().Cells[k], isCell ? FreeCell : OutsideCell) << kBoards[i].name << " cell " << k;
        }
    }
}

// Syms is the share of piece 10's orientations that leaves one covering of
// each set the board's symmetries map onto one another.
TEST(BuiltInBoards, SymsTimesTheBoardsSymmetriesIsTwelve) {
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
        list.Add({n + 1, n, 1, "board " + std::to_string(n), "X---------"});
        ASSERT_EQ(list.Size(), n + 1);
        EXPECT_EQ(list[n].Height, n);
        EXPECT_EQ(list[n].Width, n + 1);
    }
    list.Add({1, 1, 1, "one too many", "X"});
    list.Add({1, 1, 1, "and another", "X"});
    EXPECT_EQ(list.Size(), BoardListCapacity);
    EXPECT_EQ(list[BoardListCapacity - 1].Name, "board " + std::to_string(BoardListCapacity - 1));
}

TEST(BoardDefinition, SearchedOrientationsGivePieceTenTheBoardsSyms) {
    for (const BoardDefinition& board : BuiltInBoards()) {
        const OrientationCounts counts = SearchedOrientations(board);
        for (int piece = 1; piece <= PieceCount; ++piece)
            EXPECT_EQ(counts[piece], piece == SymmetryPiece ? board.Syms : Pieces().OrientCount[piece]) << board.Name;
    }
}

}  // namespace
}  // namespace tessalune
