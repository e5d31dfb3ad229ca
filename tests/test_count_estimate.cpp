// The estimate of a count before it runs: the probes' estimate of the search
// trees against the nodes the searches make, on every benchmark board.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/board_file.h"
#include "catalogue/board_list.h"
#include "search/count_estimate.h"

namespace tessalune {
namespace {

std::vector<BoardDefinition> BenchmarkBoards() {
    std::vector<BoardDefinition> boards(BuiltInBoards().begin(), BuiltInBoards().end());
    for (const char* folder : {TESSALUNE_BENCH_BOARDS, TESSALUNE_BENCH_PIECE_SETS}) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".board") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) boards.push_back(BoardFromFile(ReadBoardFile(file.string())));
    }
    return boards;
}

TEST(CountEstimate, ProbesComeWithinTwiceOrHalfOfTheTreeOnEveryBenchmarkBoard) {
    const std::vector<BoardDefinition> boards = BenchmarkBoards();
    ASSERT_GE(boards.size(), 15u);
    for (const BoardDefinition& board : boards) {
        SCOPED_TRACE(board.Name);
        const double nodes = static_cast<double>(CountSearchNodes(board, false));
        const double estimate = ProbedCountNodes(board, false, 4096);
        EXPECT_GE(estimate, nodes / 2);
        EXPECT_LE(estimate, nodes * 2);
    }
}

// A search that ends while it is measured is measured whole; the distinct
// count's search adds its own.
TEST(CountEstimate, ASmallCountIsMeasuredWhole) {
    const BoardDefinition& board = BuiltInBoards()[1];
    const CountEstimate coverings = EstimateCount(board, false, std::chrono::milliseconds(20000));
    EXPECT_TRUE(coverings.Exact);
    EXPECT_EQ(coverings.Nodes, static_cast<double>(CountSearchNodes(board, false)));
    EXPECT_GT(coverings.Seconds, 0.0);
    const CountEstimate both = EstimateCount(board, true, std::chrono::milliseconds(20000));
    EXPECT_TRUE(both.Exact);
    EXPECT_EQ(both.Nodes, static_cast<double>(CountSearchNodes(board, true)));
}

// Cut short, the estimate comes from the probes, with their spread.
TEST(CountEstimate, ALargerCountIsProbed) {
    const BoardDefinition board = BoardFromFile(ReadBoardFile(std::string(TESSALUNE_BENCH_PIECE_SETS) + "/pentiamonds-x4.board"));
    const CountEstimate estimate = EstimateCount(board, false, std::chrono::milliseconds(40));
    EXPECT_FALSE(estimate.Exact);
    EXPECT_GT(estimate.Nodes, 0.0);
    EXPECT_GT(estimate.Spread, 0.0);
    EXPECT_GT(estimate.Seconds, 0.0);
}

}  // namespace
}  // namespace tessalune
