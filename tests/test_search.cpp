// The search session: counts, order, the state it leaves, and how it stops.

#include <gtest/gtest.h>

#include <stdexcept>

#include "catalogue/board_list.h"
#include "observed_state.h"
#include "recording_listener.h"
#include "reference_search.h"
#include "session/search_session.h"

namespace tessalune {
namespace {

using testing::RecordingListener;

// Drives a SearchSession through SetUp and Run on built-in boards, with a RecordingListener whose
// hooks can stop the search, ask for a stop or throw part way. Afterwards the tests compare what
// the listener recorded with the state the session kept: count, cells, pieces in use and placement
// stack. Two helpers check that state, one for an empty board and one that rebuilds the cells from
// the stack. Each Run uses up its SetUp, so tests that search again on one session set it up again
// first.
constexpr int Onion = 0, Diamond = 1, Hexagon = 5;

const BoardDefinition& Board(int index) { return BuiltInBoards()[index]; }

// The fatal assertion leaves only this helper, at the first cell that is not free; the calling
// test goes on.
void ExpectBoardEmpty(const BoardDefinition& board, const SearchState& state) {
    for (std::size_t i = 0; i < board.Cells.size(); ++i) ASSERT_EQ(state.Cells[i], FreeCell) << "cell " << i;
}

// The placements on the stack, written into fresh cells, give the cells and
// the pieces in use.
void ExpectCellsMatchStacks(const BoardDefinition& board, const SearchState& state, int depth) {
    testing::NumberedCells expected;
    expected.Fill(-1);
    // Positions count from 1 while the pattern string counts from 0, hence p - 1. Positions
    // without an X keep -1, so a piece written off the board shows up as a difference too.
    for (int p = 1; p <= static_cast<int>(board.Pattern.size()); ++p)
        if (board.Pattern[static_cast<std::size_t>(p - 1)] == 'X') expected[p] = FreeCell;
    PieceFlags used{};
    for (int d = 1; d <= depth; ++d) {
        const PlacementEntry& entry = state.Stack[static_cast<std::size_t>(d - 1)];
        used[entry.Piece] = true;
        for (const int offset : Pieces().Offsets[entry.Piece][entry.Orient])
            expected[CellOfPosition(entry.Anchor) + offset] = entry.Piece;
    }
    // Both comparisons cover the whole state, so a piece left in the cells or still flagged as
    // used without a stack entry fails as surely as a missing one.
    EXPECT_EQ(testing::NumberedValues(board, state), expected);
    EXPECT_EQ(state.PieceUsed, used);
}

struct BoardCount {
    int board;
    int coverings;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BoardCount; failures then name the board.
void PrintTo(const BoardCount& b, std::ostream* os) { *os << Board(b.board).Name; }

class FullSearch : public ::testing::TestWithParam<BoardCount> {};

// A complete search counts every covering, ends once and leaves the board
// empty. (That they are the reference loop's coverings in the same order is
// checked point by point in test_search_trace.cpp.)
TEST_P(FullSearch, CountsEveryCoveringAndEndsWithAnEmptyBoard) {
    const auto [board, count] = GetParam();
    SearchSession session;
    RecordingListener listener;
    session.SetUp(Board(board));
    session.Run(listener);

    EXPECT_EQ(session.State().SolutionCount, count);
    EXPECT_EQ(listener.coverings.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(listener.endings, 1);
    EXPECT_TRUE(session.Exhausted());
    EXPECT_FALSE(session.StopRequested());
    ExpectBoardEmpty(session.Board(), session.State());
    EXPECT_EQ(session.State().Depth(), 0);
    for (const std::string& covering : listener.coverings)
        EXPECT_EQ(covering.find('X'), std::string::npos) << "a covering left a cell free";
}

INSTANTIATE_TEST_SUITE_P(BuiltInBoards, FullSearch,
                         ::testing::Values(BoardCount{0, 5885}, BoardCount{1, 156}, BoardCount{2, 6100},
                                           BoardCount{3, 4968}, BoardCount{4, 974}, BoardCount{5, 710}),
                         [](const ::testing::TestParamInfo<BoardCount>& param) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique, so the index serves.
                             return "Board" + std::to_string(param.param.board);
                         });

TEST(Search, SecondSearchRepeatsTheFirst) {
    SearchSession session;
    RecordingListener first, second;
    session.SetUp(Board(Diamond));
    session.Run(first);
    session.SetUp(Board(Diamond));
    session.Run(second);
    // Compares the coverings themselves, since equal counts could hide different ones.
    EXPECT_EQ(first.coverings, second.coverings);
    EXPECT_EQ(session.State().SolutionCount, 156);
}

TEST(Search, SetUpResetsTheBoardButLeavesTheStacks) {
    SearchSession session;
    RecordingListener stopped;
    // Stopping at the first covering leaves the stack filled with that search's placements, which
    // gives the later comparison something to find.
    stopped.onCovering = [](const SearchSession&) { return AfterCovering::Stop; };
    session.SetUp(Board(Onion));
    session.Run(stopped);
    ASSERT_EQ(session.State().SolutionCount, 1);
    // A copy, because the next SetUp works on the same session and a reference would compare the
    // stack with itself.
    const PlacementStack stack = session.State().Stack;

    session.SetUp(Board(Diamond));
    const SearchState& state = session.State();
    EXPECT_EQ(state.Stack, stack);
    EXPECT_EQ(state.SolutionCount, 0);
    EXPECT_FALSE(session.StopRequested());
    EXPECT_FALSE(session.Exhausted());
    EXPECT_EQ(state.PieceUsed, PieceFlags{});
    const testing::NumberedCells values = testing::NumberedValues(session.Board(), state);
    // Diamond has no cell at positions 1 to 10; position 11 is its first, so these lines pin both
    // sides of that edge.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(values[k], -1);
    EXPECT_EQ(values[11], FreeCell);
    EXPECT_EQ(session.Board(), Board(Diamond));
    // The set-up's picture fills from the entries the last search left.
    const BoardPicture picture = session.Picture();
    for (std::size_t i = 0; i < stack.size(); ++i) EXPECT_EQ(picture.Fills[i], stack[i].Anchor);
}

TEST(Search, ASearchAfterAStoppedOneStartsClean) {
    SearchSession session;
    RecordingListener stopped;
    stopped.onCovering = [](const SearchSession& s) {
        return s.State().SolutionCount == 3 ? AfterCovering::Stop : AfterCovering::GoOn;
    };
    session.SetUp(Board(Diamond));
    session.Run(stopped);
    RecordingListener again;
    session.SetUp(Board(Diamond));
    session.Run(again);
    EXPECT_EQ(again.coverings, testing::ReferenceCoverings(Board(Diamond)));
}

// Piece 10 gets each board's own Syms, and the shared piece table is never
// written: one session searching boards of different Syms in turn.
TEST(Search, PieceTenFollowsEachBoardsSyms) {
    // Held by value, so that a write to the shared table during a search would show against it.
    const OrientationCounts before = Pieces().OrientCount;
    SearchSession session;
    // Hexagon comes before and after Diamond, so orientations kept from the previous board could
    // show in the second or third count.
    const struct {
        int board;
        int coverings;
    } searches[] = {{Hexagon, 710}, {Diamond, 156}, {Hexagon, 710}};
    for (const auto& s : searches) {
        RecordingListener listener;
        session.SetUp(Board(s.board));
        session.Run(listener);
        EXPECT_EQ(session.State().SolutionCount, s.coverings) << Board(s.board).Name;
        EXPECT_EQ(Pieces().OrientCount, before);
    }
    // A copy, so the built-in board keeps its own Syms for the other tests.
    BoardDefinition everyOrientation = Board(Diamond);
    everyOrientation.Syms = MaxOrientations;
    RecordingListener listener;
    session.SetUp(everyOrientation);
    session.Run(listener);
    EXPECT_EQ(listener.coverings, testing::ReferenceCoverings(everyOrientation));
    // Diamond's own Syms give 156. Equality with the reference alone would also hold if both
    // searches ignored the changed value.
    EXPECT_GT(listener.coverings.size(), 156u);
}

// A stop asked for at a covering ends the search after the same pass has
// removed the covering's last piece.
TEST(Search, StopAtACoveringEndsAfterItsLastPieceIsRemoved) {
    SearchSession session;
    RecordingListener listener;
    listener.onCovering = [](const SearchSession& s) {
        return s.State().SolutionCount == 2 ? AfterCovering::Stop : AfterCovering::GoOn;
    };
    session.SetUp(Board(Diamond));
    session.Run(listener);
    EXPECT_EQ(session.State().SolutionCount, 2);
    EXPECT_EQ(listener.endings, 1);
    // A covering has 12 pieces down, so 11 placements must account for every filled cell once the
    // last is removed.
    ExpectCellsMatchStacks(Board(Diamond), session.State(), 11);
}

TEST(Search, StopRequestedAtAProgressReportEndsAtTheNextTest) {
    SearchSession session;
    RecordingListener listener;
    listener.onProgress = [&](const SearchSession&) {
        // The listener's count already includes the report under way: asking at 1000 and ending at
        // 1000 means that no further report came.
        if (listener.progressReports == 1000) session.RequestStop();
    };
    session.SetUp(Board(Onion));
    session.Run(listener);
    EXPECT_EQ(listener.progressReports, 1000);
    EXPECT_EQ(listener.endings, 1);
    // The depth is read from the session because the stop can fall at any depth, unlike a stop at
    // a covering.
    ExpectCellsMatchStacks(Board(Onion), session.State(), session.State().Depth());
}

TEST(Search, AnErrorDuringTheSearchEndsItAndGoesOnToTheCaller) {
    SearchSession session;
    RecordingListener listener;
    // The return type must be spelled out: a body that only throws would be deduced as void.
    listener.onCovering = [](const SearchSession&) -> AfterCovering { throw std::runtime_error("drawing failed"); };
    session.SetUp(Board(Diamond));
    EXPECT_THROW(session.Run(listener), std::runtime_error);
    // The ending is reported once even when the search is left by an exception.
    EXPECT_EQ(listener.endings, 1);

    RecordingListener again;
    session.SetUp(Board(Diamond));
    session.Run(again);
    EXPECT_EQ(again.coverings.size(), 156u);
}

TEST(Search, RunNeedsAFreshSetUp) {
    SearchSession session;
    RecordingListener listener;
    EXPECT_THROW(session.Run(listener), std::logic_error);
    session.SetUp(Board(Diamond));
    session.Run(listener);
    EXPECT_THROW(session.Run(listener), std::logic_error);
    // The one ending belongs to the middle Run; neither refused call reports one.
    EXPECT_EQ(listener.endings, 1);
}

// A board with more cells than a search handles is refused before anything changes.
TEST(Search, SetUpRefusesABoardTooLargeToSearch) {
    SearchSession session;
    session.SetUp(Board(Hexagon));
    const SearchState before = session.State();
    BoardDefinition tooLarge = Board(Diamond);
    // Steps of 2 up to 2 * MaxSearchCells add exactly MaxSearchCells cells, so together with
    // Diamond's own the board exceeds the limit whatever its value. The second coordinate runs 1,
    // 3, 5 and so on, so no added cell repeats another.
    for (int x = 0; x < 2 * MaxSearchCells; x += 2) tooLarge.Cells.push_back({40, x + 1});
    EXPECT_THROW(session.SetUp(tooLarge), std::length_error);
    EXPECT_EQ(session.Board(), Board(Hexagon));
    EXPECT_EQ(session.State().Cells, before.Cells);
    RecordingListener listener;
    // Board and cells are still Hexagon's, yet the refused SetUp has cancelled the earlier one:
    // Run needs a new successful SetUp first.
    EXPECT_THROW(session.Run(listener), std::logic_error);
}

}  // namespace
}  // namespace tessalune
