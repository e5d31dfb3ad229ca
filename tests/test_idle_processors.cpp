// The threads a count takes unless told: the other programs' busy threads
// read from the system's load line, and the processors they leave.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "search/threads/idle_processors.h"

namespace tessalune {
namespace {

TEST(IdleProcessors, BusyThreadsAreThoseRunnableNowThatTheLastMinuteBearsOut) {
    struct Case {
        const char* text;
        std::optional<int> busy;
    };
    const Case cases[] = {
        {"0.00 0.01 0.05 1/230 1234\n", 0},   // only the reader runs
        {"1.02 0.90 0.60 2/231 1234\n", 1},   // one program busy for a while
        {"0.10 0.05 0.01 2/231 1234\n", 0},   // one that only just woke up
        {"0.60 0.20 0.10 3/231 1234\n", 1},   // three runnable, but about one for the last minute
        {"7.80 7.10 6.00 9/400 99", 8},       // no newline
        {"12.00 3.00 1.00 4/400 99\n", 3},    // fewer runnable now than the minute's load
        {"1e300 0 0 5/9 1\n", 4},             // a load past any count of threads
        {"", std::nullopt},
        {"garbage\n", std::nullopt},
        {"0.50 0.40 0.30\n", std::nullopt},  // no count of tasks
        {"0.50 0.40 0.30 x/230 1\n", std::nullopt},
        {"0.50 0.40 0.30 0/230 1\n", std::nullopt},  // the reader itself runs
        {"-1.0 0.40 0.30 2/230 1\n", std::nullopt},
        {"nan 0.40 0.30 2/230 1\n", std::nullopt},
        {"0.50x 0.40 0.30 2/230 1\n", std::nullopt},
        {"0.50 0.40 0.30 2 1\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(BusyElsewhere(c.text), c.busy);
    }
}

TEST(IdleProcessors, ThreadsAreTheProcessorsOtherProgramsLeaveAtLeastOne) {
    struct Case {
        int processors, online, busy, threads;
    };
    const Case cases[] = {
        {2, 2, 0, 2},    // an idle machine: one a processor
        {2, 2, 1, 1},    // one program busy on two processors
        {2, 2, 5, 1},    // a machine busier than it has processors
        {8, 8, 3, 5},
        {2, 15, 1, 2},   // two processors of fifteen: the busy one may be elsewhere
        {2, 15, 14, 1},
        {1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.processors) + " of " + std::to_string(c.online) + ", " +
                     std::to_string(c.busy) + " busy");
        EXPECT_EQ(ThreadsForIdleProcessors(c.processors, c.online, c.busy), c.threads);
    }
}

}  // namespace
}  // namespace tessalune
