// The built-in boards and the board list.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "grid.h"
#include "grid_geometry.h"
#include "headless_window.h"
#include "solver.h"
#include "stukjes.h"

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

class BoardList : public ::testing::Test {
protected:
    void SetUp() override { EnsureCatalogue(); }
};

TEST_F(BoardList, HoldsTheSixBoardsInOrderAndNothingElse) {
    ASSERT_EQ(LastPuzzle, 5);
    for (int i = 0; i <= LastPuzzle; ++i) {
        const BoardFacts& f = kBoards[i];
        const TPuzzelDef& def = PuzzleDefs[i];
        EXPECT_EQ(def.Name, f.name);
        EXPECT_EQ(def.Width, f.width) << f.name;
        EXPECT_EQ(def.Height, f.height) << f.name;
        EXPECT_EQ(def.Syms, f.syms) << f.name;
        EXPECT_EQ(static_cast<int>(def.Pattern.size()), f.length) << f.name;
    }
    for (int i = 6; i <= MaxPuzzle; ++i) EXPECT_EQ(PuzzleDefs[i], TPuzzelDef{}) << "entry " << i;
}

TEST_F(BoardList, PatternsAreWholeRowsOf72CellsOutsideColumn9) {
    for (int i = 0; i <= LastPuzzle; ++i) {
        const std::string& pattern = PuzzleDefs[i].Pattern;
        EXPECT_EQ(pattern.size() % RowLength, 0u) << PuzzleDefs[i].Name;
        EXPECT_EQ(pattern.find_first_not_of("X-"), std::string::npos);
        const std::vector<int> cells = BoardCells(pattern);
        EXPECT_EQ(cells.size(), 72u) << PuzzleDefs[i].Name;
        for (const int cell : cells) EXPECT_NE(CellColumn(cell), 9) << PuzzleDefs[i].Name;
    }
}

TEST_F(BoardList, SetUpBuildsTheBoardArray) {
    for (int i = 0; i <= LastPuzzle; ++i) {
        TSolver solver;
        THeadlessWindow window(i);
        TSearchCursor cursor;
        solver.StartSearch(window, cursor);
        EXPECT_EQ(solver.LastCell, kBoards[i].lastCell) << kBoards[i].name;
        const std::vector<int> cells = BoardCells(PuzzleDefs[i].Pattern);
        for (int k = BoardLow; k <= BoardHigh; ++k) {
            const bool isCell = std::find(cells.begin(), cells.end(), k) != cells.end();
            EXPECT_EQ(solver.Board[k], isCell ? FreeCell : OutsideCell) << kBoards[i].name << " cell " << k;
        }
    }
}

// Syms is the share of piece 10's orientations that leaves one covering of
// each set the board's symmetries map onto one another.
TEST_F(BoardList, SymsTimesTheBoardsSymmetriesIsTwelve) {
    const int symmetries[] = {2, 4, 2, 2, 2, 6};
    for (int i = 0; i <= LastPuzzle; ++i) {
        const testing::Shape board = testing::ShapeOfCells(BoardCells(PuzzleDefs[i].Pattern));
        EXPECT_EQ(testing::SymmetryCount(board), symmetries[i]) << PuzzleDefs[i].Name;
        EXPECT_EQ(PuzzleDefs[i].Syms * testing::SymmetryCount(board), 12) << PuzzleDefs[i].Name;
    }
}

TEST_F(BoardList, AddPuzzleFillsUpTo51EntriesThenIgnoresCalls) {
    const TPuzzleList savedDefs = PuzzleDefs;
    const std::int32_t savedLast = LastPuzzle;

    for (int n = 6; n <= MaxPuzzle; ++n) {
        AddPuzzle(n, n + 1, 1, "extra " + std::to_string(n), "X---------");
        ASSERT_EQ(LastPuzzle, n);
        EXPECT_EQ(PuzzleDefs[n].Height, n);
        EXPECT_EQ(PuzzleDefs[n].Width, n + 1);
    }
    const TPuzzleList full = PuzzleDefs;
    AddPuzzle(1, 1, 1, "one too many", "X");
    AddPuzzle(1, 1, 1, "and another", "X");
    EXPECT_EQ(LastPuzzle, MaxPuzzle);
    EXPECT_EQ(PuzzleDefs, full);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(PuzzleDefs[i], savedDefs[i]);

    PuzzleDefs = savedDefs;
    LastPuzzle = savedLast;
}

}  // namespace
}  // namespace tessalune
