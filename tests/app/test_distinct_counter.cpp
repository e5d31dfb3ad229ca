// The distinct count on threads of its own: its results, delivered in the
// window's thread; results that are no longer wanted are dropped; and a
// counter destroyed while it counts stops them and waits for them. And the editor's
// count, which gives a board too large to count its estimate.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "catalogue/board_list.h"
#include "catalogue/board_file.h"
#include "distinct_counter.h"
#include "editor_counter.h"
#include "search/count_estimate.h"

namespace tessalune::testing {
namespace {

constexpr int Diamond = 1;
constexpr int Harmonica = 4;

// Waits until the counter has no thread left, letting its results arrive.
bool WaitIdle(DistinctCounter& counter) {
    return QTest::qWaitFor([&] { return !counter.Busy(); }, 60'000);
}

TEST(DistinctCounter, CountsAsTheCommandLineDoes) {
    struct Case {
        int board;
        qint64 distinct;
    };
    DistinctCounter counter;
    QSignalSpy counted(&counter, &DistinctCounter::Counted);
    QSignalSpy failed(&counter, &DistinctCounter::Failed);
    for (const Case& test : {Case{Diamond, 156}, Case{Harmonica, 749}}) {
        SCOPED_TRACE(BuiltInBoards()[test.board].Name);
        counted.clear();
        counter.Start(BuiltInBoards()[test.board]);
        EXPECT_TRUE(counter.Counting());
        ASSERT_TRUE(WaitIdle(counter));
        ASSERT_EQ(counted.size(), 1);
        EXPECT_EQ(counted[0][0].value<qint64>(), test.distinct);
        EXPECT_FALSE(counter.Counting());
    }
    EXPECT_TRUE(failed.isEmpty());
}

// Only the count started last reports; a dropped one reports nothing.
TEST(DistinctCounter, OnlyTheWantedResultArrives) {
    DistinctCounter counter;
    QSignalSpy counted(&counter, &DistinctCounter::Counted);
    counter.Start(BuiltInBoards()[Harmonica]);
    counter.Start(BuiltInBoards()[Diamond]);
    ASSERT_TRUE(WaitIdle(counter));
    ASSERT_EQ(counted.size(), 1);
    EXPECT_EQ(counted[0][0].value<qint64>(), 156);

    counted.clear();
    counter.Start(BuiltInBoards()[Harmonica]);
    counter.Drop();
    EXPECT_FALSE(counter.Counting());
    ASSERT_TRUE(WaitIdle(counter));
    EXPECT_TRUE(counted.isEmpty());
}

// Destroyed while it counts, the counter waits for its threads, and the
// results they post go with it.
TEST(DistinctCounter, DestroyedWhileCounting) {
    auto counter = std::make_unique<DistinctCounter>();
    bool heard = false;
    QObject::connect(counter.get(), &DistinctCounter::Counted, [&] { heard = true; });
    counter->Start(BuiltInBoards()[0]);
    counter->Start(BuiltInBoards()[Harmonica]);
    ASSERT_TRUE(counter->Busy());
    counter.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(heard);
}

// A count or list whose result is no longer wanted stops: on a board whose
// count would take years, dropped, superseded or destroyed with its
// counter, it ends and reports nothing.
TEST(DistinctCounter, StopsWhatIsNoLongerWanted) {
    std::string drawing;
    for (int line = 0; line < 7; ++line)
        drawing += std::string(static_cast<std::size_t>(6 - line), '.') + std::string(24, 'X') + "\n";
    const BoardDefinition endless = BoardFromFile(
        ParseBoardFile("tessalune board 2\nname: endless\npieces: heptiamonds\nboard:\n" + drawing));
    DistinctCounter counter;
    QSignalSpy counted(&counter, &DistinctCounter::Counted);
    QSignalSpy listed(&counter, &DistinctCounter::Listed);
    counter.Start(endless);
    counter.Drop();
    EXPECT_TRUE(WaitIdle(counter));
    counter.StartList(endless);
    counter.Start(BuiltInBoards()[Diamond]);
    ASSERT_TRUE(WaitIdle(counter));
    EXPECT_TRUE(listed.isEmpty());
    ASSERT_EQ(counted.size(), 1);
    EXPECT_EQ(counted[0][0].value<qint64>(), 156);
    for (const bool list : {false, true}) {
        auto doomed = std::make_unique<DistinctCounter>();
        if (list)
            doomed->StartList(endless);
        else
            doomed->Start(endless);
        doomed.reset();
    }
}

}  // namespace
}  // namespace tessalune::testing

namespace tessalune::testing {
namespace {

// A list of a board's distinct coverings that takes long tells how far it
// is, and stops when it is dropped.
TEST(DistinctCounter, ALongListTellsItsShare) {
    const BoardDefinition large = BoardFromFile(ReadBoardFile(TESSALUNE_BENCH_PARTS "/sixteen-heptiamonds.board"));
    DistinctCounter lister;
    QSignalSpy listed(&lister, &DistinctCounter::Listed);
    EXPECT_EQ(lister.Share(), 0.0);
    lister.StartList(large);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lister.Share() > 0.0; }, 60'000));
    EXPECT_LT(lister.Share(), 1.0);
    lister.Drop();
    EXPECT_EQ(lister.Share(), 0.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lister.Busy(); }, 60'000));
    EXPECT_EQ(listed.size(), 0);
}

// The editor's count gives a board that takes longer than its time limit
// the estimate instead; a small board is counted, also one whose estimate
// is far above the limit (the estimate leaves out the states a count keeps).
TEST(EditorCounter, GivesABoardTooLargeToCountItsEstimate) {
    const BoardDefinition large = BoardFromFile(ReadBoardFile(TESSALUNE_BENCH_PARTS "/sixteen-heptiamonds.board"));
    EditorCounter shortLimit(nullptr, std::chrono::milliseconds{200});
    QSignalSpy timedOut(&shortLimit, &EditorCounter::Failed);
    shortLimit.Start(large);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shortLimit.Busy(); }, 60'000));
    ASSERT_EQ(timedOut.size(), 1);
    const std::string problem = timedOut[0][0].toString().toStdString();
    EXPECT_EQ(problem.rfind("too large to count while drawing: about ", 0), 0u) << problem;
    EXPECT_NE(problem.find(" on one thread (probes disagree by up to "), std::string::npos) << problem;

    EditorCounter counter;
    QSignalSpy counted(&counter, &EditorCounter::Counted);
    QSignalSpy failed(&counter, &EditorCounter::Failed);
    const BoardDefinition strip = BoardFromFile(ParseBoardFile(
        "tessalune board 2\nname: strip\npieces: pentiamonds x6\nboard:\n" + std::string(31, 'X') + "\n" +
        std::string(30, 'X') + "\n" + std::string(30, 'X') + "\n" + std::string(29, 'X') + "\n"));
    ASSERT_GT(EstimateCount(strip, true, EditorCounter::EstimateBudget).Seconds, 3600.0);
    counter.Start(strip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !counter.Busy(); }, 60'000));
    ASSERT_EQ(failed.size(), 0) << failed[0][0].toString().toStdString();
    ASSERT_EQ(counted.size(), 1);
    EXPECT_EQ(counted[0][0].value<qint64>(), 15928666472);
    EXPECT_EQ(counted[0][1].value<qint64>(), 15928666472);  // no symmetry
    counted.clear();

    counter.Start(BuiltInBoards()[1]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !counter.Busy(); }, 60'000));
    ASSERT_EQ(counted.size(), 1);
    EXPECT_EQ(counted[0][0].value<qint64>(), 156);
    EXPECT_EQ(counted[0][1].value<qint64>(), 156);
}

}  // namespace
}  // namespace tessalune::testing
