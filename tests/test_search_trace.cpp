// What a front end sees of the search, compared point by point with the
// plain pass loop: every covering, every change near the root and every
// progress report must show the state the pass loop shows there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/board_list.h"
#include "observed_state.h"
#include "reference_search.h"
#include "session/search_session.h"
#include "tracing_listener.h"

namespace tessalune {
namespace {

using testing::ObservedState;
using testing::RunReference;
using testing::TraceKind;
using testing::TracePoint;
using testing::TracingListener;

constexpr int Diamond = 1, Hexagon = 5;

const char* KindName(TraceKind kind) {
    switch (kind) {
        case TraceKind::Top: return "top change";
        case TraceKind::Progress: return "progress";
        case TraceKind::Covering: return "covering";
    }
    return "?";
}

bool SamePoint(const TracePoint& shown, const TracePoint& reference) {
    // Above the stacks' top the entries after a placement near the root may
    // hold an older placement: its report comes before the stacks are written.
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

const BoardDefinition& Board(int index) { return BuiltInBoards()[index]; }

// The cells and the pieces in use hold exactly the placements on the stack's
// first Depth entries.
::testing::AssertionResult StateIsWhole(const SearchSession& session) {
    const SearchState& state = session.State();
    const int depth = state.Depth();
    testing::NumberedCells expected;
    expected.Fill(-1);
    const std::string& pattern = session.Board().Pattern;
    for (int p = 1; p <= static_cast<int>(pattern.size()); ++p)
        if (pattern[static_cast<std::size_t>(p - 1)] == 'X') expected[p] = FreeCell;
    for (int d = 1; d <= depth; ++d) {
        const PlacementEntry& entry = state.Stack[static_cast<std::size_t>(d - 1)];
        if (!state.PieceUsed[entry.Piece])
            return ::testing::AssertionFailure() << "stack entry " << d << " holds a piece not in use";
        for (const int offset : Pieces().Offsets[entry.Piece][entry.Orient])
            expected[CellOfPosition(entry.Anchor) + offset] = entry.Piece;
    }
    if (!(testing::NumberedValues(session.Board(), state) == expected))
        return ::testing::AssertionFailure() << "the cells differ from the stack";
    return ::testing::AssertionSuccess();
}

class TracedSearch : public ::testing::TestWithParam<int> {};

TEST_P(TracedSearch, ShowsWhatThePassLoopShows) {
    const int board = GetParam();
    const testing::ReferenceRun reference = RunReference(Board(board), true);
    SearchSession session;
    TracingListener window;
    session.SetUp(Board(board));
    session.Run(window);

    EXPECT_EQ(window.coverings, reference.coverings);
    EXPECT_TRUE(FollowsReference(window.trace, reference.trace));
    // After the search: the board empty again, the count, and the last
    // placement made at depth 1.
    const ObservedState final = testing::Observe(session.Board(), session.State());
    EXPECT_EQ(final.Hash(), reference.final.Hash());
    EXPECT_EQ(final.NextHash(), reference.final.NextHash());
    // Some points are passed over, but the progress is still reported often.
    const auto reports = std::count_if(window.trace.begin(), window.trace.end(),
                                      [](const TracePoint& p) { return p.kind == TraceKind::Progress; });
    EXPECT_GT(reports, 100);
}

INSTANTIATE_TEST_SUITE_P(BuiltInBoards, TracedSearch, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& param) { return "Board" + std::to_string(param.param); });

// Stopping at a point ends the search in the state the pass loop has when it
// ends there: the pass under way is finished, nothing more.
TEST(TracedStops, EndInThePassLoopsStateAtTheStop) {
    const testing::ReferenceRun reference = RunReference(Board(Diamond), true);
    SearchSession session;
    TracingListener all;
    all.keepStates = true;
    session.SetUp(Board(Diamond));
    session.Run(all);
    ASSERT_GT(all.trace.size(), 2000u);

    std::vector<std::size_t> stops = {0, 1, 2, 3, 10, 100, 1000, all.trace.size() - 1};
    for (std::size_t i = 0; i < all.trace.size() && stops.size() < 14; ++i)
        if (all.trace[i].kind == TraceKind::Covering || (all.trace[i].kind == TraceKind::Top && i > 20))
            stops.push_back(i);  // the first coverings and placements near the root after the start

    for (const std::size_t stop : stops) {
        SCOPED_TRACE("stop at point " + std::to_string(stop));
        SearchSession stopped;
        TracingListener window;
        window.onPoint = [&](TraceKind, const SearchSession&) {
            if (window.trace.size() == stop + 1) stopped.RequestStop();
        };
        stopped.SetUp(Board(Diamond));
        stopped.Run(window);
        const TracePoint& at = all.trace[stop];
        // A removal near the root reports the change and then the progress in the same pass.
        const bool samePassProgress = at.kind == TraceKind::Top && !at.pieceAhead;
        ASSERT_EQ(window.trace.size(), stop + (samePassProgress ? 2 : 1)) << "no later pass runs";
        EXPECT_TRUE(FollowsReference(window.trace, reference.trace, /*stopped=*/true));
        EXPECT_TRUE(StateIsWhole(stopped));

        const ObservedState& seen = all.states[stop];
        const ObservedState final = testing::Observe(stopped.Board(), stopped.State());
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

// A front end that wants the progress whenever it is asked gets it at
// points where the state is whole, and can stop the search there.
TEST(TracedSearchProgress, WantedProgressComesAtWholeStates) {
    const testing::ReferenceRun reference = RunReference(Board(Hexagon), true);
    SearchSession session;
    TracingListener window;
    window.progressWanted = true;
    int extra = 0;
    std::vector<TracePoint> regular;
    window.onPoint = [&](TraceKind kind, const SearchSession& s) {
        if (kind == TraceKind::Progress && s.State().Depth() >= 6) {
            ++extra;
            ASSERT_TRUE(StateIsWhole(s));
        } else {
            regular.push_back(window.trace.back());
        }
    };
    session.SetUp(Board(Hexagon));
    session.Run(window);
    EXPECT_GT(window.progressQuestions, 10);
    EXPECT_EQ(extra, window.progressQuestions);
    EXPECT_EQ(window.coverings, reference.coverings);
    EXPECT_TRUE(FollowsReference(regular, reference.trace));

    SearchSession stopped;
    TracingListener stopping;
    stopping.progressWanted = true;
    stopping.onPoint = [&](TraceKind kind, const SearchSession& s) {
        if (kind == TraceKind::Progress && s.State().Depth() >= 6) stopped.RequestStop();
    };
    stopped.SetUp(Board(Hexagon));
    stopped.Run(stopping);
    EXPECT_EQ(stopping.progressQuestions, 1);
    EXPECT_EQ(testing::Observe(stopped.Board(), stopped.State()).Hash(), stopping.trace.back().state);
    EXPECT_TRUE(StateIsWhole(stopped));
}

}  // namespace
}  // namespace tessalune
