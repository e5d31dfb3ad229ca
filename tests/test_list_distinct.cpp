// "list --distinct": one covering of each set that the board's symmetries
// map onto one another, as many as "count --distinct" counts, in board order
// among all the board's coverings.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "catalogue/board_file.h"
#include "catalogue/board_list.h"
#include "cli.h"
#include "cli_run.h"
#include "scratch_directory.h"
#include "search/coverings.h"

namespace tessalune {
namespace {

using testing::CliRun;
using testing::RunCommand;

// Empty lines are kept, which the drawing test counts on, while the newline that ends the text
// adds no line of its own.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Whether every line of part comes in whole in the same order.
bool InOrderWithin(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    // The position in whole only moves forward, and a match is stepped over. So {a, c} is found in
    // {a, b, c}, but {c, a} is not, and {a, a} would need two lines a.
    std::size_t at = 0;
    for (const std::string& line : part) {
        while (at < whole.size() && whole[at] != line) ++at;
        if (at == whole.size()) return false;
        ++at;
    }
    return true;
}

class ListDistinct : public testing::ScratchDirectoryTest {
protected:
    ListDistinct() : ScratchDirectoryTest("tessalune-list-distinct") {}
};

TEST_F(ListDistinct, AsManyAsCountDistinctInBoardOrderAmongAllCoverings) {
    // Two rows of 9 make 18 cells, just what four triamonds (12) and three diamonds (6) fill.
    const std::string strip = Write("strip.board",
                                    "tessalune board 2\nname: strip\npieces: triamonds x4, diamonds x3\nboard:\n"
                                    "XXXXXXXXX\nXXXXXXXXX\n");
    const std::string pentiamonds = Write("p3.board",
                                          "tessalune board 2\nname: P3\npieces: pentiamonds x3\nboard:\n"
                                          "...XXXXXXXXXXXXXXXXXXXX\n..XXXXXXXXXXXXXXXXXXXX\n.XXXXXXXXXXXXXXXXXXXX\n");
    std::vector<std::string> boards = {"0", "1", "2", "3", "4", "5", strip, pentiamonds};
    for (const std::string& board : boards) {
        SCOPED_TRACE(board);
        // A built-in board also as a file without its syms, whose list holds
        // every covering in the same form.
        std::string every = board;
        // Built-in boards are given by a one-digit index and the others by a longer path, so the
        // length tells them apart. For a path, every stays the same as board and the loop below
        // lists that file twice.
        if (board.size() == 1) {
            every = PathOf("board.board");
            BoardDefinition withEvery = BuiltInBoards()[std::stoi(board)];
            withEvery.Syms = 0;
            // The temporary stream closes at the end of this statement, so the file is complete
            // before a command reads it. Each built-in board overwrites the one before.
            std::ofstream(every) << BoardFileText(BoardFileOf(withEvery));
        }
        const CliRun count = RunCommand({"count", board, "--distinct", "--quiet"});
        // Keeps what follows the first comma of the count's output, which starts with the distinct
        // number: from "..., 5 distinct" it keeps "5 distinct".
        const std::string counted = count.out.substr(count.out.find(", ") + 2);
        for (const std::string& listedBoard : {board, every}) {
            const CliRun distinct = RunCommand({"list", listedBoard, "--distinct", "--quiet"});
            ASSERT_EQ(distinct.status, cli::ExitOk) << distinct.err;
            std::vector<std::string> lines = Lines(distinct.out);
            // The expected line is always plural, so a board added to the list must not have
            // exactly one distinct covering.
            EXPECT_EQ(lines.back(), counted.substr(0, counted.find(" distinct")) + " coverings listed");
            lines.pop_back();
            // The summary line is gone by now, so one line stands for one covering. stoll reads
            // the leading digits of counted and stops at the space.
            EXPECT_EQ(static_cast<std::int64_t>(lines.size()), std::stoll(counted));
            if (listedBoard != every) continue;
            const CliRun all = RunCommand({"list", every, "--quiet"});
            ASSERT_EQ(all.status, cli::ExitOk) << all.err;
            EXPECT_TRUE(InOrderWithin(lines, Lines(all.out)));
        }
    }
}

TEST_F(ListDistinct, TakesLimitAndDrawing) {
    const CliRun two = RunCommand({"list", "4", "--distinct", "--limit", "2", "--drawing", "--quiet"});
    ASSERT_EQ(two.status, cli::ExitOk) << two.err;
    const std::vector<std::string> lines = Lines(two.out);
    EXPECT_EQ(lines.back(), "2 coverings listed");
    // One empty line is expected for each of the two coverings, so a drawing with an empty line
    // inside it would break this count.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), 2);
}

}  // namespace
}  // namespace tessalune
