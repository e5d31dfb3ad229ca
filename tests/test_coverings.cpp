// The direct calls: every covering in search order, and the count on several threads.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "catalogue/board_list.h"
#include "reference_search.h"
#include "search/coverings.h"
#include "search/progress.h"
#include "search/threads/worker_threads.h"

namespace tessalune {
namespace {

struct BoardCount {
    int board;
    std::int64_t coverings;
};

const BoardDefinition& Board(int index) { return BuiltInBoards()[index]; }

TEST(ParallelCount, EveryThreadCountGivesTheSearchsCount) {
    const BoardCount boards[] = {{0, 5885}, {1, 156}, {2, 6100}, {3, 4968}, {4, 974}, {5, 710}};
    for (const BoardCount& b : boards)
        for (const int threads : {1, 2, 3}) {
            SCOPED_TRACE(Board(b.board).Name + " on " + std::to_string(threads) + " threads");
            EXPECT_EQ(CountCoverings(Board(b.board), threads), b.coverings);
        }
}

TEST(ParallelCount, ThreadCountsOutsideTheRangeAreClamped) {
    EXPECT_EQ(CountCoverings(Board(1), 0), 156);
    EXPECT_EQ(CountCoverings(Board(1), MaxCountThreads + 100), 156);
    EXPECT_GE(DefaultThreadCount(), 1);
}

TEST(ParallelCount, LeavesTheSharedOrientationCountsAlone) {
    const OrientationCounts before = Pieces().OrientCount;
    CountCoverings(Board(5), 2);  // Hexagon: piece 10 gets 2 orientations
    EXPECT_EQ(Pieces().OrientCount, before);
}

// Every covering in search order, as text, against the pass loop; the
// callback ends the walk when it says so.
TEST(EveryCovering, ComesInThePassLoopsOrder) {
    for (const int board : {1, 5}) {
        SCOPED_TRACE(Board(board).Name);
        std::vector<std::string> texts;
        const std::int64_t walked = ForEachCovering(Board(board), [&](const Covering& c) {
            EXPECT_EQ(c.Count, PieceCount);
            texts.push_back(CoveringText(Board(board), c));
            return true;
        });
        EXPECT_EQ(texts, testing::ReferenceCoverings(Board(board)));
        EXPECT_EQ(walked, static_cast<std::int64_t>(texts.size()));
    }
    int seen = 0;
    EXPECT_EQ(ForEachCovering(Board(1), [&](const Covering&) { return ++seen < 3; }), 3);
    EXPECT_EQ(seen, 3);
}

// The search shared out among threads hands on the same coverings in the
// same order, stops where the caller says and lets the caller's exception
// through once its threads have ended.
TEST(EveryCovering, OnThreadsComesInTheSameOrder) {
    for (const int board : {1, 4}) {
        SCOPED_TRACE(Board(board).Name);
        std::vector<std::string> alone;
        ForEachCovering(Board(board), [&](const Covering& c) {
            alone.push_back(CoveringText(Board(board), c));
            return true;
        });
        for (const int threads : {2, 3}) {
            std::vector<std::string> shared;
            ProgressGauge gauge;
            const std::int64_t walked = ForEachCovering(Board(board), [&](const Covering& c) {
                shared.push_back(CoveringText(Board(board), c));
                return true;
            }, &gauge, threads);
            EXPECT_EQ(shared, alone) << threads << " threads";
            EXPECT_EQ(walked, static_cast<std::int64_t>(alone.size()));
            EXPECT_EQ(gauge.Share(), 1.0);
        }
    }
    int seen = 0;
    EXPECT_EQ(ForEachCovering(Board(0), [&](const Covering&) { return ++seen < 5; }, nullptr, 2), 5);
    EXPECT_EQ(seen, 5);
    EXPECT_THROW(ForEachCovering(Board(0), [](const Covering&) -> bool { throw std::runtime_error("full"); }, nullptr, 2),
                 std::runtime_error);
}

// Boards outside the built-in list, against the plain loop: a cell count that
// is no multiple of six (so the last cell may stay free), a gap of more than
// a window's length before the last cell, no cell at all, and Syms above the
// table's twelve orientations.
TEST(ParallelCount, OddBoardsCountAsThePassLoopCounts) {
    const std::string harmonicaTop = Board(4).Pattern.substr(0, 60);  // 24 cells
    const std::string gap(80, '-');
    BoardDefinition noPieceTen = BoardFromPattern("top, no piece 10", 7, 6, harmonicaTop);
    noPieceTen.Pieces &= ~(1u << (SymmetryPiece - 1));
    const BoardDefinition boards[] = {
        BoardFromPattern("harmonica top", 7, 6, harmonicaTop),
        BoardFromPattern("top and a far cell", 7, 6, harmonicaTop + gap + "X---------"),
        BoardFromPattern("top and a near cell", 7, 6, harmonicaTop + "X---------"),
        BoardFromPattern("top, all of piece 10", 7, 12, harmonicaTop),
        BoardFromPattern("top, Syms too large", 7, 40, harmonicaTop),
        BoardFromPattern("top, every orientation", 7, 0, harmonicaTop),
        noPieceTen,
        BoardFromPattern("odd hexa top", 7, 6, Board(2).Pattern.substr(0, 50)),
        BoardFromPattern("no cells", 1, 6, "----------"),
    };
    for (const BoardDefinition& board : boards) {
        SCOPED_TRACE(board.Name);
        const auto expected = static_cast<std::int64_t>(testing::RunReference(board, false).coverings.size());
        EXPECT_EQ(CountCoverings(board, 1), expected);
        EXPECT_EQ(CountCoverings(board, 2), expected);
        EXPECT_EQ(ForEachCovering(board, [](const Covering&) { return true; }), expected);
    }
}

}  // namespace
}  // namespace tessalune
