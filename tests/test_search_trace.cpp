// What a window sees of the search, compared point by point with the plain
// pass loop: every covering, every repaint and every event processing the
// search lets through must show the state the pass loop shows there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "observed_state.h"
#include "reference_search.h"
#include "solver.h"
#include "stukjes.h"
#include "tracing_window.h"

namespace tessalune {
namespace {

using testing::ObservedState;
using testing::RunReference;
using testing::TraceKind;
using testing::TracePoint;
using testing::TracingWindow;

constexpr int Diamond = 1, Hexagon = 5;

const char* KindName(TraceKind kind) {
    switch (kind) {
        case TraceKind::Repaint: return "repaint";
        case TraceKind::Events: return "event processing";
        case TraceKind::Covering: return "covering";
    }
    return "?";
}

bool SamePoint(const TracePoint& shown, const TracePoint& reference) {
    // Above the stacks' top the entries after a placement's repaint may hold an
    // older placement: that repaint comes before the stacks are written.
    return shown.kind == reference.kind && shown.state == reference.state &&
           shown.pieceAhead == reference.pieceAhead && (shown.pieceAhead || shown.next == reference.next);
}

// Each point shown must be a point of the reference, in the same order, and no
// covering of the reference may be passed over (up to the last point shown,
// when the search was stopped). The search may pass over other points: those
// of placements it never makes.
::testing::AssertionResult FollowsReference(const std::vector<TracePoint>& shown,
                                            const std::vector<TracePoint>& reference, bool stopped = false) {
    std::size_t r = 0;
    for (std::size_t s = 0; s < shown.size(); ++s) {
        for (;;) {
            if (r == reference.size())
                return ::testing::AssertionFailure()
                       << "point " << s << " (" << KindName(shown[s].kind) << ") is not one the pass loop shows";
            const TracePoint& candidate = reference[r++];
            if (SamePoint(shown[s], candidate)) break;
            if (candidate.kind == TraceKind::Covering)
                return ::testing::AssertionFailure() << "a covering was passed over before point " << s;
        }
    }
    for (; r < reference.size() && !stopped; ++r)
        if (reference[r].kind == TraceKind::Covering)
            return ::testing::AssertionFailure() << "a covering after the last point was passed over";
    return ::testing::AssertionSuccess();
}

// Board and PieceUsed hold exactly the placements on the stacks' first Depth entries.
::testing::AssertionResult StateIsWhole(const TSolver& solver) {
    int depth = 0;
    for (int p = 1; p <= PieceCount; ++p) depth += solver.PieceUsed[p] ? 1 : 0;
    TBoard expected{};
    expected.Fill(OutsideCell);
    for (int p = 1; p <= static_cast<int>(solver.CurPuzzle.Pattern.size()); ++p)
        if (solver.CurPuzzle.Pattern[static_cast<std::size_t>(p - 1)] == 'X') expected[p] = FreeCell;
    for (int d = 1; d <= depth; ++d) {
        if (!solver.PieceUsed[solver.PieceStack[d]])
            return ::testing::AssertionFailure() << "stack entry " << d << " holds a piece not in use";
        for (const int offset : Offsets[solver.PieceStack[d]][solver.OrientStack[d]])
            expected[solver.CellStack[d] + offset] = solver.PieceStack[d];
    }
    if (!(solver.Board == expected)) return ::testing::AssertionFailure() << "Board differs from the stacks";
    return ::testing::AssertionSuccess();
}

class TracedSearch : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { EnsureCatalogue(); }
};

TEST_P(TracedSearch, ShowsWhatThePassLoopShows) {
    const int board = GetParam();
    const testing::ReferenceRun reference = RunReference(board, true);
    TSolver solver;
    TracingWindow window(board, solver);
    solver.Solve(window);

    EXPECT_EQ(window.coverings, reference.coverings);
    EXPECT_TRUE(FollowsReference(window.trace, reference.trace));
    // After the search: the board empty again, the count, and the last
    // placement made at depth 1.
    const ObservedState final = testing::Observe(solver);
    EXPECT_EQ(final.Hash(), reference.final.Hash());
    EXPECT_EQ(final.NextHash(), reference.final.NextHash());
    // Some points are passed over, but the window still gets to process events.
    const auto events = std::count_if(window.trace.begin(), window.trace.end(),
                                      [](const TracePoint& p) { return p.kind == TraceKind::Events; });
    EXPECT_GT(events, 100);
}

INSTANTIATE_TEST_SUITE_P(BuiltInBoards, TracedSearch, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& param) { return "Board" + std::to_string(param.param); });

// Stopping at a point ends the search in the state the pass loop has when it
// ends there: the pass under way is finished, nothing more.
TEST(TracedStops, EndInThePassLoopsStateAtTheStop) {
    EnsureCatalogue();
    const testing::ReferenceRun reference = RunReference(Diamond, true);
    TSolver solver;
    TracingWindow all(Diamond, solver);
    all.keepStates = true;
    solver.Solve(all);
    ASSERT_GT(all.trace.size(), 2000u);

    std::vector<std::size_t> stops = {0, 1, 2, 3, 10, 100, 1000, all.trace.size() - 1};
    for (std::size_t i = 0; i < all.trace.size() && stops.size() < 14; ++i)
        if (all.trace[i].kind == TraceKind::Covering || (all.trace[i].kind == TraceKind::Repaint && i > 20))
            stops.push_back(i);  // the first coverings and placement repaints after the start

    for (const std::size_t stop : stops) {
        SCOPED_TRACE("stop at point " + std::to_string(stop));
        TSolver stopped;
        TracingWindow window(Diamond, stopped);
        window.onPoint = [&](TraceKind) {
            if (window.trace.size() == stop + 1) stopped.StopFlag = true;
        };
        stopped.Solve(window);
        const TracePoint& at = all.trace[stop];
        // A removal near the root repaints and then processes events in the same pass.
        const bool samePassEvents = at.kind == TraceKind::Repaint && !at.pieceAhead;
        ASSERT_EQ(window.trace.size(), stop + (samePassEvents ? 2 : 1)) << "no later pass runs";
        EXPECT_TRUE(FollowsReference(window.trace, reference.trace, /*stopped=*/true));
        EXPECT_TRUE(StateIsWhole(stopped));

        const ObservedState& seen = all.states[stop];
        const ObservedState final = testing::Observe(stopped);
        if (at.kind == TraceKind::Covering) {
            // The same pass removes the last piece.
            EXPECT_EQ(final.Depth(), seen.Depth() - 1);
            EXPECT_EQ(final.stack[12], seen.stack[12]);
            EXPECT_EQ(final.solutionCount, seen.solutionCount);
        } else if (at.pieceAhead) {
            // The pass finishes the placement: the piece goes onto the stacks.
            EXPECT_EQ(final.board, seen.board);
            EXPECT_EQ(final.Depth(), seen.Depth() + 1);
        } else {
            EXPECT_EQ(final.Hash(), at.state);
            EXPECT_EQ(final.NextHash(), at.next);
        }
    }
}

// A window that asks for events whenever it is asked gets them at points
// where the state is whole, and can stop the search there.
TEST(TracedSearchEvents, DueEventsComeAtWholeStates) {
    EnsureCatalogue();
    const testing::ReferenceRun reference = RunReference(Hexagon, true);
    TSolver solver;
    TracingWindow window(Hexagon, solver);
    window.eventsDue = true;
    int extra = 0;
    std::vector<TracePoint> regular;
    window.onPoint = [&](TraceKind kind) {
        const ObservedState s = testing::Observe(solver);
        if (kind == TraceKind::Events && s.Depth() >= 6) {
            ++extra;
            ASSERT_TRUE(StateIsWhole(solver));
        } else {
            regular.push_back(window.trace.back());
        }
    };
    solver.Solve(window);
    EXPECT_GT(window.eventsDueQuestions, 10);
    EXPECT_EQ(extra, window.eventsDueQuestions);
    EXPECT_EQ(window.coverings, reference.coverings);
    EXPECT_TRUE(FollowsReference(regular, reference.trace));

    TSolver stopped;
    TracingWindow stopping(Hexagon, stopped);
    stopping.eventsDue = true;
    stopping.onPoint = [&](TraceKind kind) {
        if (kind == TraceKind::Events && testing::Observe(stopped).Depth() >= 6) stopped.StopFlag = true;
    };
    stopped.Solve(stopping);
    EXPECT_EQ(stopping.eventsDueQuestions, 1);
    EXPECT_EQ(testing::Observe(stopped).Hash(), stopping.trace.back().state);
    EXPECT_TRUE(StateIsWhole(stopped));
}

}  // namespace
}  // namespace tessalune
