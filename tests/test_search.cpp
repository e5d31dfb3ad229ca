// The search: counts, order, the state it leaves, and how it stops.

#include <gtest/gtest.h>

#include <stdexcept>

#include "recording_window.h"
#include "reference_search.h"
#include "solver.h"
#include "stukjes.h"

namespace tessalune {
namespace {

using testing::RecordingWindow;

constexpr int Onion = 0, Diamond = 1, Hexagon = 5;

void ExpectBoardEmpty(const TSolver& solver) {
    for (int k = BoardLow; k <= BoardHigh; ++k)
        ASSERT_TRUE(solver.Board[k] == FreeCell || solver.Board[k] == OutsideCell) << "cell " << k;
}

// The placements on the stacks, written into a fresh board, give Board.
void ExpectBoardMatchesStacks(const TSolver& solver, int depth) {
    TBoard expected{};
    expected.Fill(OutsideCell);
    for (int p = 1; p <= static_cast<int>(solver.CurPuzzle.Pattern.size()); ++p)
        if (solver.CurPuzzle.Pattern[static_cast<std::size_t>(p - 1)] == 'X') expected[p] = FreeCell;
    TPieceFlags used{};
    for (int d = 1; d <= depth; ++d) {
        used[solver.PieceStack[d]] = true;
        for (const int offset : Offsets[solver.PieceStack[d]][solver.OrientStack[d]])
            expected[solver.CellStack[d] + offset] = solver.PieceStack[d];
    }
    EXPECT_EQ(solver.Board, expected);
    EXPECT_EQ(solver.PieceUsed, used);
}

struct BoardCount {
    int board;
    int coverings;
};

void PrintTo(const BoardCount& b, std::ostream* os) { *os << PuzzleDefs[b.board].Name; }

class FullSearch : public ::testing::TestWithParam<BoardCount> {
protected:
    void SetUp() override { EnsureCatalogue(); }
};

// A complete search counts every covering and leaves the window idle and the
// board empty. (That they are the reference loop's coverings in the same
// order is checked point by point in test_search_trace.cpp.)
TEST_P(FullSearch, CountsEveryCoveringAndEndsIdle) {
    const auto [board, count] = GetParam();
    TSolver solver;
    RecordingWindow window(board);
    solver.Solve(window);

    EXPECT_EQ(solver.SolutionCount, count);
    EXPECT_EQ(window.coverings.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(window.Caption(), SolutionCaption(count));
    EXPECT_EQ(window.messages, std::vector<std::string>{"Ready"});
    EXPECT_TRUE(window.StartEnabled());
    EXPECT_FALSE(window.StopEnabled());
    EXPECT_EQ(window.Cursor(), crDefault);
    EXPECT_TRUE(solver.StopFlag);
    ExpectBoardEmpty(solver);
    for (const std::string& covering : window.coverings)
        EXPECT_EQ(covering.find('X'), std::string::npos) << "a covering left a cell free";
}

INSTANTIATE_TEST_SUITE_P(BuiltInBoards, FullSearch,
                         ::testing::Values(BoardCount{0, 5885}, BoardCount{1, 156}, BoardCount{2, 6100},
                                           BoardCount{3, 4968}, BoardCount{4, 974}, BoardCount{5, 710}),
                         [](const ::testing::TestParamInfo<BoardCount>& param) { return "Board" + std::to_string(param.param.board); });

class Search : public ::testing::Test {
protected:
    void SetUp() override { EnsureCatalogue(); }
};

TEST_F(Search, SecondSearchRepeatsTheFirst) {
    TSolver solver;
    RecordingWindow first(Diamond), second(Diamond);
    solver.Solve(first);
    solver.Solve(second);
    EXPECT_EQ(first.coverings, second.coverings);
    EXPECT_EQ(solver.SolutionCount, 156);
}

TEST_F(Search, SetUpResetsTheBoardButLeavesTheStacks) {
    TSolver solver;
    RecordingWindow stopped(Onion);
    stopped.onCovering = [&](const TSolver&) { solver.StopFlag = true; };
    solver.Solve(stopped);
    ASSERT_EQ(solver.SolutionCount, 1);
    const TPlacementStack cells = solver.CellStack;

    RecordingWindow window(Diamond);
    TSearchCursor cursor;
    solver.StartSearch(window, cursor);
    EXPECT_EQ(solver.CellStack, cells);
    EXPECT_EQ(solver.SolutionCount, 0);
    EXPECT_FALSE(solver.StopFlag);
    EXPECT_EQ(solver.PieceUsed, TPieceFlags{});
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(solver.Board[k], OutsideCell);
    EXPECT_EQ(solver.Board[11], FreeCell);
    EXPECT_EQ(window.Cursor(), crHourGlass);
    EXPECT_FALSE(window.StartEnabled());
    EXPECT_TRUE(window.StopEnabled());
    EXPECT_EQ(cursor.SavedCursor, crDefault);
    EXPECT_EQ(window.setUpDrawings, 1);
}

TEST_F(Search, ASearchAfterAStoppedOneStartsClean) {
    TSolver solver;
    RecordingWindow stopped(Diamond);
    stopped.onCovering = [&](const TSolver& s) {
        if (s.SolutionCount == 3) solver.StopFlag = true;
    };
    solver.Solve(stopped);
    RecordingWindow again(Diamond);
    solver.Solve(again);
    EXPECT_EQ(again.coverings, testing::ReferenceCoverings(Diamond));
}

TEST_F(Search, PieceTenFollowsTheChosenBoardsSyms) {
    TSolver solver;
    for (const int board : {Hexagon, Diamond, Onion, Hexagon}) {
        RecordingWindow window(board);
        int seen = 0;
        window.onCovering = [&](const TSolver&) {
            seen = OrientCount[SymmetryPiece];
            solver.StopFlag = true;
        };
        solver.Solve(window);
        EXPECT_EQ(seen, PuzzleDefs[board].Syms) << PuzzleDefs[board].Name;
    }
}

TEST_F(Search, StopInTheDialogEndsAfterTheTwelfthPieceIsRemoved) {
    TSolver solver;
    RecordingWindow window(Diamond, /*nonStop=*/false);
    window.onDialog = [&] {
        if (window.dialogCaptions.size() == 2) solver.StopFlag = true;
    };
    solver.Solve(window);
    EXPECT_EQ(solver.SolutionCount, 2);
    EXPECT_EQ(window.dialogCaptions, (std::vector<std::string>{"Opl. 1", "Opl. 2"}));
    EXPECT_EQ(window.Caption(), "Opl. 2");
    EXPECT_EQ(window.messages, std::vector<std::string>{"Ready"});
    ExpectBoardMatchesStacks(solver, 11);
}

TEST_F(Search, StopFromTheMainWindowEndsAtTheNextLoopTest) {
    TSolver solver;
    RecordingWindow window(Onion);
    window.onProcessMessages = [&] {
        if (window.processMessagesCalls == 1000) solver.StopFlag = true;
    };
    solver.Solve(window);
    EXPECT_EQ(window.processMessagesCalls, 1000);
    EXPECT_EQ(window.messages, std::vector<std::string>{"Ready"});
    EXPECT_TRUE(window.StartEnabled());
}

TEST_F(Search, TheDialogOpensOnlyWhileNonStopIsCleared) {
    TSolver solver;
    RecordingWindow window(Diamond, /*nonStop=*/false);
    window.onDialog = [&] { window.SetNonStop(true); };  // ticked in the dialog
    window.onCovering = [&](const TSolver& s) {
        if (s.SolutionCount == 100) window.SetNonStop(false);  // cleared in the main window
    };
    solver.Solve(window);
    EXPECT_EQ(window.dialogCaptions, (std::vector<std::string>{"Opl. 1", "Opl. 100"}));
}

TEST_F(Search, AnErrorDuringTheSearchStillRestoresTheWindow) {
    TSolver solver;
    RecordingWindow window(Diamond);
    window.onCovering = [](const TSolver&) { throw std::runtime_error("drawing failed"); };
    EXPECT_THROW(solver.Solve(window), std::runtime_error);
    EXPECT_EQ(window.messages, std::vector<std::string>{"Ready"});
    EXPECT_TRUE(window.StartEnabled());
    EXPECT_FALSE(window.StopEnabled());
    EXPECT_EQ(window.Cursor(), crDefault);
}

}  // namespace
}  // namespace tessalune
