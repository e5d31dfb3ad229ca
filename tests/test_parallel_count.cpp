// Counting coverings on several threads.

#include <gtest/gtest.h>

#include <string>

#include "parallel_count.h"
#include "reference_search.h"
#include "stukjes.h"

namespace tessalune {
namespace {

struct BoardCount {
    int board;
    std::int64_t coverings;
};

TEST(ParallelCount, EveryThreadCountGivesTheSearchsCount) {
    EnsureCatalogue();
    const BoardCount boards[] = {{0, 5885}, {1, 156}, {2, 6100}, {3, 4968}, {4, 974}, {5, 710}};
    for (const BoardCount& b : boards)
        for (const int threads : {1, 2, 3}) {
            SCOPED_TRACE(PuzzleDefs[b.board].Name + " on " + std::to_string(threads) + " threads");
            EXPECT_EQ(CountCoverings(PuzzleDefs[b.board], threads), b.coverings);
        }
}

TEST(ParallelCount, ThreadCountsOutsideTheRangeAreClamped) {
    EnsureCatalogue();
    EXPECT_EQ(CountCoverings(PuzzleDefs[1], 0), 156);
    EXPECT_EQ(CountCoverings(PuzzleDefs[1], MaxCountThreads + 100), 156);
    EXPECT_GE(DefaultThreadCount(), 1);
}

TEST(ParallelCount, LeavesTheSharedOrientationCountsAlone) {
    EnsureCatalogue();
    const TOrientCountTable before = OrientCount;
    CountCoverings(PuzzleDefs[5], 2);  // Hexagon: piece 10 gets 2 orientations
    EXPECT_EQ(OrientCount, before);
}

// Boards outside the built-in list, against the plain loop: a cell count that
// is no multiple of six (so the last cell may stay free), a gap of more than
// a window's length before the last cell, no cell at all, and Syms above the
// table's twelve orientations.
TEST(ParallelCount, OddBoardsCountAsThePassLoopCounts) {
    EnsureCatalogue();
    const std::string harmonicaTop = PuzzleDefs[4].Pattern.substr(0, 60);  // 24 cells
    const std::string gap(80, '-');
    const TPuzzelDef boards[] = {
        {7, 3, 6, "harmonica top", harmonicaTop},
        {7, 9, 6, "top and a far cell", harmonicaTop + gap + "X---------"},
        {7, 3, 6, "top and a near cell", harmonicaTop + "X---------"},
        {7, 3, 12, "top, all of piece 10", harmonicaTop},
        {7, 3, 40, "top, Syms too large", harmonicaTop},
        {7, 3, 0, "top, no piece 10", harmonicaTop},
        {7, 4, 6, "odd hexa top", PuzzleDefs[2].Pattern.substr(0, 50)},
        {1, 1, 6, "no cells", "----------"},
    };
    for (const TPuzzelDef& board : boards) {
        SCOPED_TRACE(board.Name);
        TPuzzelDef clamped = board;
        clamped.Syms = std::min(board.Syms, MaxOrientations);  // the plain loop reads only 12
        const auto expected = static_cast<std::int64_t>(testing::RunReference(clamped, false).coverings.size());
        EXPECT_EQ(CountCoverings(board, 1), expected);
        EXPECT_EQ(CountCoverings(board, 2), expected);
    }
}

}  // namespace
}  // namespace tessalune
