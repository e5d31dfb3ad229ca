// "list --order fast" and "list --random SEED": every covering of board
// order, each once, in another order; the same seed, the same list. "draw
// --first" and "draw --random SEED" draw the first covering of those lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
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
    // Needs output of at least one line, since back() is called on the result; callers pass runs
    // that are expected to succeed.
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The last line must agree with the lines before it: 2 lines in all mean "1 covering listed",
    // 4 mean "3 coverings listed" and a lone one "0 coverings listed". EXPECT is used because
    // ASSERT cannot leave a function that returns a value.
    EXPECT_EQ(lines.back(), std::to_string(lines.size() - 1) + (lines.size() == 2 ? " covering" : " coverings") +
                                " listed");
    lines.pop_back();
    return lines;
}

class ListOrders : public testing::ScratchDirectoryTest {
protected:
    ListOrders() : ScratchDirectoryTest("tessalune-list-orders") {}

    // Writes all three files on each call and returns their paths. The tests pick boards by index,
    // so the order matters: 0 is the strip, 1 the pentiamonds, 2 the board whose pieces may not be
    // mirrored. That last one has 3 * 12 = 36 cells for two sets of the four one-sided tetriamonds
    // (32) and one more piece of 4.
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
        // With no coverings the comparisons of sizes and sets below would hold without showing
        // anything.
        ASSERT_FALSE(inBoardOrder.empty());
        const std::set<std::string> every(inBoardOrder.begin(), inBoardOrder.end());
        // Equal sizes show that the board-order list repeats no line, so the set can stand for the
        // whole list from here on.
        ASSERT_EQ(every.size(), inBoardOrder.size());
        std::vector<std::vector<std::string>> others;
        for (const std::vector<std::string>& order :
             {std::vector<std::string>{"--order", "fast"}, {"--random", "1"}, {"--random", "2"}}) {
            std::vector<std::string> args = {"list", board, "--quiet"};
            args.insert(args.end(), order.begin(), order.end());
            // Kept in the order of the loop: index 0 is the fast order, 1 and 2 are the seeds 1
            // and 2.
            others.push_back(Coverings(RunCommand(args)));
            EXPECT_EQ(others.back().size(), inBoardOrder.size()) << order.front();
            // The set alone would hide a repeated line and the size alone a wrong one; together
            // they show that the list is a reordering of the board-order list.
            EXPECT_EQ(std::set<std::string>(others.back().begin(), others.back().end()), every) << order.front();
        }
        // Asking for the board order by name must give the same list, line by line, as giving no
        // order at all.
        EXPECT_EQ(Coverings(RunCommand({"list", board, "--order", "board", "--quiet"})), inBoardOrder);
        // Another seed, another order.
        EXPECT_NE(others[1], others[2]);
    }
}

TEST_F(ListOrders, TheSameSeedGivesTheSameList) {
    const std::string board = Boards()[1];
    const std::vector<std::string> seven = Coverings(RunCommand({"list", board, "--random", "7", "--quiet"}));
    EXPECT_EQ(Coverings(RunCommand({"list", board, "--random", "7", "--quiet"})), seven);
    // The limit must only cut the list short, not change which covering the seed puts first.
    // DrawFirstAndRandomDrawTheListsFirstCovering also lists with a limit of 1.
    const std::vector<std::string> one =
        Coverings(RunCommand({"list", board, "--random", "7", "--limit", "1", "--quiet"}));
    EXPECT_EQ(one, std::vector<std::string>{seven.front()});
}

TEST_F(ListOrders, RefuseWhatTheyCannotDo) {
    const std::string board = Boards()[0];
    // Each message is a part of the expected error text. The one for "x" is the beginning of the
    // one for "-1", so that case would accept either wording.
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
        // A refused command must stop before it lists anything, so that a reader of its output
        // never takes a part of a list for a result.
        EXPECT_EQ(run.out, "");
    }
}

// The picture of a list's first covering is that of the same covering drawn
// by its number in board order.
TEST_F(ListOrders, DrawFirstAndRandomDrawTheListsFirstCovering) {
    const std::string board = Boards()[1];
    const std::vector<std::string> inBoardOrder = Coverings(RunCommand({"list", board, "--quiet"}));
    // Reads in binary mode so that the pictures are compared byte by byte, without any translation
    // of line ends.
    const auto fileText = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Pairs the options of "list" with those of "draw" that must lead to the same covering:
    // "--first" goes with the fast order, not with the board order.
    const struct {
        std::vector<std::string> list;
        std::vector<std::string> draw;
    } cases[] = {
        {{"--order", "fast"}, {"--first"}},
        {{"--random", "7"}, {"--random", "7"}},
        {{"--random", "8"}, {"--random", "8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw.back());
        std::vector<std::string> list = {"list", board, "--limit", "1", "--quiet"};
        list.insert(list.end(), c.list.begin(), c.list.end());
        const std::vector<std::string> first = Coverings(RunCommand(list));
        ASSERT_EQ(first.size(), 1u);
        const auto at = std::find(inBoardOrder.begin(), inBoardOrder.end(), first.front());
        // Must stop the test here: from end() the number worked out below would be one past the
        // last covering.
        ASSERT_NE(at, inBoardOrder.end());
        std::vector<std::string> draw = {"draw", board, "-o", PathOf("ordered.svg")};
        draw.insert(draw.end(), c.draw.begin(), c.draw.end());
        ASSERT_EQ(RunCommand(draw).status, cli::ExitOk);
        // Coverings are numbered from 1 in board order, so the one found at index 4 is drawn as
        // number 5.
        const std::string number = std::to_string(at - inBoardOrder.begin() + 1);
        ASSERT_EQ(RunCommand({"draw", board, number, "-o", PathOf("numbered.svg")}).status, cli::ExitOk);
        EXPECT_EQ(fileText(PathOf("ordered.svg")), fileText(PathOf("numbered.svg")));
    }
}

TEST_F(ListOrders, DrawRefusesWhatItCannotDo) {
    const std::string board = Boards()[0];
    // The triangle has 1 + 3 + 5 + 7 = 16 cells, as many as the four one-sided tetriamonds fill,
    // so the sizes alone do not rule it out. Colour the cells alternately and it has 10 of one
    // colour and 6 of the other, a difference of 4. Only the triangular piece is unbalanced, 3 to
    // 1, and makes up at most 2.
    const std::string none = Write("none.board", "tessalune board 2\nname: none\npieces: one-sided tetriamonds\n"
                                                 "board:\n....X\n...XXX\n..XXXXX\n.XXXXXXX\n");
    // All cases share this path and none may create it, so a file left by one case would also fail
    // those after it.
    const std::string out = PathOf("out.png");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"draw", board, "3", "--first", "-o", out}, "give the covering's number or --first or --random, not both"},
        {{"draw", board, "--first", "--random", "2", "-o", out}, "give --first or --random, not both"},
        {{"draw", board, "--random", "-2", "-o", out}, "--random must be a whole number of at least 0"},
        {{"draw", board, "--first=yes", "-o", out}, "option \"--first\" takes no value"},
        {{"draw", "Diamond shape", "--first", "-o", out}, "give this board's covering by its number"},
        {{"draw", none, "--random", "1", "-o", out}, "\"none\" has no covering"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = RunCommand(c.args);
        EXPECT_EQ(run.status, cli::ExitUsage);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The stream is good only if the file can be opened, so this shows that the refusal came
        // without a picture being written.
        EXPECT_FALSE(std::ifstream(out).good());
    }
}

}  // namespace
}  // namespace tessalune
