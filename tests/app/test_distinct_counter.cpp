// The distinct count on threads of its own: its results, delivered in the
// window's thread; results that are no longer wanted are dropped; and a
// counter destroyed while it counts waits for its threads.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "catalogue/board_list.h"
#include "distinct_counter.h"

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

}  // namespace
}  // namespace tessalune::testing
