// Several boards counted at once on shared threads: each board's count as
// when it is counted alone, each reported once and one at a time, boards of
// piece kinds counted one after another, a board that cannot be searched
// reported as such, and a listener that says stop heard no more.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "catalogue/board_file.h"
#include "catalogue/board_list.h"
#include "search/board_counts.h"
#include "search/coverings.h"
#include "search/progress.h"

namespace tessalune {
namespace {

// Keeps what it hears, checking that no two calls overlap.
class KeepingListener : public CountListener {
public:
    explicit KeepingListener(std::size_t jobs, int stopAfter = -1)
        : coverings(jobs, -1), failures(jobs), gauges(std::make_unique<ProgressGauge[]>(jobs)), stopAfter_(stopAfter) {}
    // The jobs whose counts must not run at once: each is started only
    // once every other one started is done (its gauge full).
    std::vector<bool> oneAtATime;
    bool ranAtOnce = false;

    std::vector<std::int64_t> coverings;
    std::vector<std::exception_ptr> failures;
    // Gauge hands out pointers into this array. It is never resized, so they stay valid for the
    // listener's lifetime.
    std::unique_ptr<ProgressGauge[]> gauges;
    // Plain integers suffice as long as calls come one at a time, which is what busy_ checks.
    int started = 0;
    int counted = 0;
    bool overlapped = false;

    void Started(int job) override {
        const Inside inside(*this);
        ++started;
        if (oneAtATime.empty() || !oneAtATime[static_cast<std::size_t>(job)]) return;
        for (const int other : startedOneAtATime_)
            if (gauges[static_cast<std::size_t>(other)].Share() != 1.0) ranAtOnce = true;
        startedOneAtATime_.push_back(job);
    }
    ProgressGauge* Gauge(int job) override {
        const Inside inside(*this);
        return &gauges[static_cast<std::size_t>(job)];
    }
    bool Counted(int job, std::int64_t found, const std::exception_ptr& failure) override {
        const Inside inside(*this);
        ++counted;
        coverings[static_cast<std::size_t>(job)] = found;
        failures[static_cast<std::size_t>(job)] = failure;
        return counted != stopAfter_;
    }

private:
    struct Inside {
        explicit Inside(KeepingListener& listener) : l(listener) {
            // exchange returns the previous value, so true means another call has not yet left.
            // This only detects the overlap and does not make the second call wait; the flag is
            // never reset.
            if (l.busy_.exchange(true)) l.overlapped = true;
        }
        ~Inside() { l.busy_ = false; }
        KeepingListener& l;
    };
    std::atomic<bool> busy_{false};
    int stopAfter_;
    std::vector<int> startedOneAtATime_;
};

TEST(BoardCounts, EachBoardCountsAsAlone) {
    const auto& boards = BuiltInBoards();
    std::vector<CountJob> jobs;
    std::vector<std::int64_t> expected;
    for (const BoardDefinition& board : boards) {
        jobs.push_back({&board, false});
        expected.push_back(CountCoverings(board, 1));
    }
    // These two boards are queued a second time for their distinct coverings, so one run mixes
    // both kinds of count. Expected values are pushed in job order because the results are
    // compared by index.
    for (const int b : {1, 4}) {
        jobs.push_back({&boards[b], true});
        expected.push_back(CountDistinctCoverings(boards[b], 1));
    }
    for (const int threads : {1, 2, 3, 8}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        KeepingListener listener(jobs.size());
        CountJobs(jobs, threads, listener);
        EXPECT_EQ(listener.coverings, expected);
        EXPECT_EQ(listener.started, static_cast<int>(jobs.size()));
        EXPECT_FALSE(listener.overlapped);
        for (std::size_t j = 0; j < jobs.size(); ++j) {
            EXPECT_EQ(listener.gauges[j].Share(), 1.0) << "job " << j;
            EXPECT_FALSE(listener.failures[j]);
        }
    }
}

// Boards of piece kinds are counted whole on every thread, one at a time
// (so that two such counts never take their memory at once), beside the
// built-in boards' counts that share the threads.
TEST(BoardCounts, BoardsOfPieceKindsAreCountedOneAtATime) {
    const BoardDefinition threeSets = BoardFromFile(ParseBoardFile(
        "tessalune board 2\nname: Three sets\npieces: pentiamonds x3\nboard:\n"
        "...XXXXXXXXXXXXXXXXXXXX\n..XXXXXXXXXXXXXXXXXXXX\n.XXXXXXXXXXXXXXXXXXXX\n"));
    const BoardDefinition mix = BoardFromFile(ParseBoardFile(
        "tessalune board 2\nname: Mix\npieces: tetriamonds, pentiamonds\nboard:\n"
        "..XXXXXXXXXXX\n.XXXXXXXXXXX\nXXXXXXXXXX\n"));
    const BoardDefinition& hexagon = BuiltInBoards()[5];
    const std::vector<CountJob> jobs = {{&threeSets, false}, {&hexagon, false}, {&threeSets, true},
                                        {&mix, false},       {&mix, true},      {&hexagon, true}};
    std::vector<std::int64_t> expected;
    std::vector<bool> kinds;
    for (const CountJob& job : jobs) {
        expected.push_back(job.Distinct ? CountDistinctCoverings(*job.Board, 1) : CountCoverings(*job.Board, 1));
        kinds.push_back(job.Board != &hexagon);
    }
    for (const int threads : {2, 3}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        KeepingListener listener(jobs.size());
        listener.oneAtATime = kinds;
        CountJobs(jobs, threads, listener);
        EXPECT_EQ(listener.coverings, expected);
        EXPECT_FALSE(listener.ranAtOnce);
        EXPECT_FALSE(listener.overlapped);
    }
}

// Two parts 444 lines apart: no turn of the board has strips short enough.
BoardDefinition TooLongToSearch() {
    BoardDefinition board = BoardFromFile(ParseBoardFile(
        "tessalune board 1\nname: Far apart\npieces: A B F H\nboard:\n..XXX\n.XXXXX\n.XX..X\n..X\n"
        "....\n..XX\n...XX\nXX.XX\nXXXX\n"));
    // Only the lower part moves. Both parts keep their twelve cells, so the board still has 24 for
    // its four pieces.
    for (GridPosition& cell : board.Cells)
        if (cell.Line > 4) cell = {cell.Line + 440, cell.X + 800};
    return board;
}

TEST(BoardCounts, ABoardThatCannotBeSearchedGivesTheReasonAndTheOthersAreCounted) {
    const BoardDefinition far = TooLongToSearch();
    const BoardDefinition& hexagon = BuiltInBoards()[5];
    // The failing jobs sit between two countable ones, once for each kind of count, so a failure
    // that ended the run would leave the last job at -1.
    const std::vector<CountJob> jobs = {{&hexagon, false}, {&far, false}, {&far, true}, {&hexagon, true}};
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        KeepingListener listener(jobs.size());
        CountJobs(jobs, threads, listener);
        EXPECT_EQ(listener.coverings[0], 710);
        EXPECT_EQ(listener.coverings[3], CountDistinctCoverings(hexagon, 1));
        for (const std::size_t j : {1u, 2u}) {
            // This must be an ASSERT, since rethrowing a null exception_ptr is undefined.
            ASSERT_TRUE(listener.failures[j]);
            EXPECT_THROW(std::rethrow_exception(listener.failures[j]), std::length_error);
        }
    }
}

TEST(BoardCounts, AListenerThatSaysStopHearsNoMore) {
    std::vector<CountJob> jobs;
    // Repeating the boards makes the queue long enough that some jobs are still unstarted when the
    // fourth report says stop, even on three threads.
    for (int round = 0; round < 3; ++round)
        for (const BoardDefinition& board : BuiltInBoards()) jobs.push_back({&board, false});
    for (const int threads : {1, 2, 3})
        for (const int stopAfter : {1, 4}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, stop after " << stopAfter);
            KeepingListener listener(jobs.size(), stopAfter);
            CountJobs(jobs, threads, listener);
            EXPECT_EQ(listener.counted, stopAfter);
            EXPECT_LT(listener.started, static_cast<int>(jobs.size()));
        }
}

}  // namespace
}  // namespace tessalune
