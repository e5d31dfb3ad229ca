// "list --order fast" and "list --random SEED": every covering of board
// order, each once, in another order; the same seed, the same list.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_run.h"
#include "scratch_directory.h"

namespace tessalune {
namespace {

using testing::CliRun;
using testing::RunCommand;

// The lines of a list without its last ("N coverings listed").
std::vector<std::string> Coverings(const CliRun& run) {
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines.back(), std::to_string(lines.size() - 1) + (lines.size() == 2 ? " covering" : " coverings") +
                                " listed");
    lines.pop_back();
    return lines;
}

class ListOrders : public testing::ScratchDirectoryTest {
protected:
    ListOrders() : ScratchDirectoryTest("tessalune-list-orders") {}

    std::vector<std::string> Boards() {
        return {Write("strip.board", "tessalune board 2\nname: strip\npieces: triamonds x4, diamonds x3\nboard:\n"
                                     "XXXXXXXXX\nXXXXXXXXX\n"),
                Write("p3.board", "tessalune board 2\nname: P3\npieces: pentiamonds x3\nboard:\n"
                                  "...XXXXXXXXXXXXXXXXXXXX\n..XXXXXXXXXXXXXXXXXXXX\n.XXXXXXXXXXXXXXXXXXXX\n"),
                Write("up.board", "tessalune board 2\nname: face up\npieces: one-sided tetriamonds x2, 4-1\n"
                                  "mirror: no\nboard:\n..XXXXXXXXXXXX\n.XXXXXXXXXXXX\nXXXXXXXXXXXX\n")};
    }
};

TEST_F(ListOrders, HoldEveryCoveringOnce) {
    for (const std::string& board : Boards()) {
        SCOPED_TRACE(board);
        const std::vector<std::string> inBoardOrder = Coverings(RunCommand({"list", board, "--quiet"}));
        ASSERT_FALSE(inBoardOrder.empty());
        const std::set<std::string> every(inBoardOrder.begin(), inBoardOrder.end());
        ASSERT_EQ(every.size(), inBoardOrder.size());
        std::vector<std::vector<std::string>> others;
        for (const std::vector<std::string>& order :
             {std::vector<std::string>{"--order", "fast"}, {"--random", "1"}, {"--random", "2"}}) {
            std::vector<std::string> args = {"list", board, "--quiet"};
            args.insert(args.end(), order.begin(), order.end());
            others.push_back(Coverings(RunCommand(args)));
            EXPECT_EQ(others.back().size(), inBoardOrder.size()) << order.front();
            EXPECT_EQ(std::set<std::string>(others.back().begin(), others.back().end()), every) << order.front();
        }
        EXPECT_EQ(Coverings(RunCommand({"list", board, "--order", "board", "--quiet"})), inBoardOrder);
        // Another seed, another order.
        EXPECT_NE(others[1], others[2]);
    }
}

TEST_F(ListOrders, TheSameSeedGivesTheSameList) {
    const std::string board = Boards()[1];
    const std::vector<std::string> seven = Coverings(RunCommand({"list", board, "--random", "7", "--quiet"}));
    EXPECT_EQ(Coverings(RunCommand({"list", board, "--random", "7", "--quiet"})), seven);
    const std::vector<std::string> one =
        Coverings(RunCommand({"list", board, "--random", "7", "--limit", "1", "--quiet"}));
    EXPECT_EQ(one, std::vector<std::string>{seven.front()});
}

TEST_F(ListOrders, RefuseWhatTheyCannotDo) {
    const std::string board = Boards()[0];
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"list", board, "--order", "slow"}, "--order is \"board\" or \"fast\", not \"slow\""},
        {{"list", board, "--order", "fast", "--random", "3"}, "--random is an order of its own"},
        {{"list", board, "--random", "-1"}, "--random must be a whole number of at least 0"},
        {{"list", board, "--random", "x"}, "--random must be a whole number"},
        {{"list", board, "--order", "fast", "--distinct"}, "--distinct lists in board order only"},
        {{"list", board, "--random", "3", "--distinct"}, "--distinct lists in board order only"},
        {{"list", "Diamond shape", "--order", "fast"}, "this board lists in board order"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CliRun run = RunCommand(c.args);
        EXPECT_EQ(run.status, cli::ExitUsage);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace tessalune
