// A search shared out in parts: every covering found once, and the parts'
// shares of the search fitting together without gap or overlap.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "catalogue/board_definition.h"
#include "catalogue/board_list.h"
#include "search/bitboard/search_engine.h"
#include "search/counting_observer.h"
#include "search/coverings.h"
#include "search/progress.h"
#include "search/threads/shared_search.h"
#include "search/threads/work_sharing.h"

namespace tessalune {
namespace {

// Hands work over at every period-th node into a queue that the test then
// searches part by part, one after another.
class HandingOverObserver : public CountingObserver {
public:
    HandingOverObserver(const SearchPath& path, std::deque<WorkUnit>& queue, int period)
        : CountingObserver(path, nullptr, nullptr), path_(path), queue_(queue), period_(period) {}

    int HandOvers() const { return handOvers_; }
    void Start(const WorkUnit& unit) { progress_.Start(unit); }
    std::pair<double, double> Span() const { return {progress_.Begin(), progress_.End()}; }

    bool WorkWanted() { return ++nodes_ % period_ == 0; }
    void HandOver(int depth, std::uint64_t vias) {
        ++handOvers_;
        queue_.push_back(progress_.HandOver(path_, depth, vias));
    }

private:
    const SearchPath& path_;
    std::deque<WorkUnit>& queue_;
    int period_;
    UnitProgress progress_;
    long nodes_ = 0;
    int handOvers_ = 0;
};

TEST(WorkSharing, PartsHandedOverFindEveryCoveringOnceAndTileTheSearch) {
    struct Case {
        int board;
        int period;  // hand over at every period-th node: often enough to cut deep into the tree
    };
    for (const Case c : {Case{4, 1}, Case{4, 5}, Case{4, 1000}, Case{5, 3}, Case{5, 200}}) {
        SCOPED_TRACE(testing::Message() << "board " << c.board << ", period " << c.period);
        const BoardDefinition& board = BuiltInBoards()[static_cast<std::size_t>(c.board)];
        struct Work {
            SearchTables Tables;
            SearchPath Path{};
            DeadEnds DeadEndCache;  // one for all parts: a state dead in one part is dead in every other
        };
        const auto work = std::make_unique<Work>();
        work->Tables.Build(board.Cells, board.Pieces, SetsOfCounts(SearchedOrientations(board)));
        std::deque<WorkUnit> queue{WholeSearch()};
        HandingOverObserver observer(work->Path, queue, c.period);
        std::vector<std::pair<double, double>> spans;
        while (!queue.empty()) {
            const WorkUnit unit = queue.front();
            queue.pop_front();
            observer.Start(unit);
            if (unit.Whole)
                RunSearch(work->Tables, work->Path, work->DeadEndCache, observer);
            else
                RunSearchBelow(work->Tables, work->Path, SetPathOfUnit(unit, work->Path), work->DeadEndCache, observer,
                               unit.RootVias);
            spans.push_back(observer.Span());
        }
        EXPECT_EQ(observer.Coverings(), CountCoverings(board, 1));
        EXPECT_GT(observer.HandOvers(), 10);
        std::sort(spans.begin(), spans.end());
        double end = 0.0;
        for (const auto& [first, last] : spans) {
            EXPECT_NEAR(first, end, 1e-9);
            EXPECT_LE(first, last);
            end = last;
        }
        EXPECT_NEAR(end, 1.0, 1e-9);
    }
}

// The search is over when every thread that takes part waits for work: a
// thread that never starts holds up nothing, one that joins gets what is
// offered.
TEST(WorkSharing, PoolEndsWhenEveryThreadThatJoinedWaits) {
    WorkPool alone(4);  // room for four threads, of which only the first takes part
    const std::optional<WorkUnit> whole = alone.Take();
    ASSERT_TRUE(whole.has_value());
    EXPECT_TRUE(whole->Whole);
    EXPECT_FALSE(alone.Take().has_value());

    WorkPool pool(2);
    ASSERT_TRUE(pool.Take().has_value());  // the whole search, before the second thread starts
    std::optional<WorkUnit> taken;
    std::atomic<bool> tookOne{false};
    std::optional<WorkUnit> afterwards;
    std::thread second([&] {
        pool.Join();
        taken = pool.Take();
        tookOne = true;
        afterwards = pool.Take();
    });
    while (!pool.Wanted()) std::this_thread::yield();
    WorkUnit unit;
    unit.Node.Depth = 3;
    pool.Offer(unit);
    while (!tookOne) std::this_thread::yield();
    EXPECT_FALSE(pool.Take().has_value());
    second.join();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->Node.Depth, 3);
    EXPECT_FALSE(afterwards.has_value());
}

// Jobs are started one by one before any thread waits for a unit; a job is
// done with its last unit, and none is done once the pool is stopped.
TEST(WorkSharing, PoolStartsEachJobAndTellsWhenItIsDone) {
    WorkPool pool(2, 3);
    for (int job = 0; job < 2; ++job) {
        const std::optional<WorkUnit> unit = pool.Take();
        ASSERT_TRUE(unit.has_value());
        EXPECT_EQ(unit->Job, job);
        EXPECT_TRUE(unit->Whole);
    }
    WorkUnit part;
    part.Job = 1;
    part.Size = 0.25;
    pool.Offer(part);
    EXPECT_TRUE(pool.Finish(0, 0, 1.0));
    EXPECT_FALSE(pool.Finish(0, 1, 0.75));  // its handed-over part is still to come
    EXPECT_DOUBLE_EQ(pool.Done(1), 0.75);
    const std::optional<WorkUnit> third = pool.Take();
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ(third->Job, 2);
    const std::optional<WorkUnit> handed = pool.Take();
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->Job, 1);
    EXPECT_FALSE(handed->Whole);
    pool.SetDone(1, 1, 0.125);
    EXPECT_DOUBLE_EQ(pool.Done(1), 0.875);
    EXPECT_TRUE(pool.Finish(1, 1, 0.25));
    pool.Stop();
    EXPECT_FALSE(pool.Finish(0, 2, 1.0));  // cut short: not done
    EXPECT_FALSE(pool.Take().has_value());
}

// An exception from one thread's search stops the others and comes out of
// the shared search, whichever thread it came from.
TEST(WorkSharing, AnExceptionOnAnyThreadStopsTheSearchAndComesOut) {
    const BoardDefinition& board = BuiltInBoards()[5];
    const auto tables = std::make_unique<SearchTables>();
    tables->Build(board.Cells, board.Pieces, SetsOfCounts(SearchedOrientations(board)));
    struct Throwing {
        std::atomic<int>& seen;
        int at;
        bool Covering(int, int, int) {
            if (++seen == at) throw std::runtime_error("covering " + std::to_string(at));
            return false;
        }
        bool CoveringAtRoot() { return Covering(0, 0, 0); }
    };
    for (const int threads : {2, 3})
        for (const int at : {1, 300, 700}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, covering " << at);
            std::atomic<int> seen{0};
            EXPECT_THROW(SearchSharingWork(
                             *tables, threads, nullptr, [&](int, const SearchPath&) { return Throwing{seen, at}; },
                             [](int, const Throwing&) {}),
                         std::runtime_error);
        }
}

// Shared by threads: the same counts on any number of them, with the gauge
// at 1 at the end.
TEST(WorkSharing, CountsOnThreadsAgree) {
    for (const int b : {1, 4, 5}) {
        const BoardDefinition& board = BuiltInBoards()[static_cast<std::size_t>(b)];
        const std::int64_t one = CountCoverings(board, 1);
        const std::int64_t distinct = CountDistinctCoverings(board, 1);
        for (const int threads : {2, 3, 8}) {
            SCOPED_TRACE(testing::Message() << board.Name << " on " << threads << " threads");
            ProgressGauge gauge;
            EXPECT_EQ(CountCoverings(board, threads, &gauge), one);
            EXPECT_EQ(gauge.Share(), 1.0);
            EXPECT_EQ(CountDistinctCoverings(board, threads), distinct);
        }
    }
}

}  // namespace
}  // namespace tessalune
