// The command-line program, run in-process.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_run.h"
#include "reference_search.h"

namespace tessalune {
namespace {

using testing::CliRun;
using testing::RunCommand;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct BadCall {
    std::vector<std::string> args;
    const char* problem;  // what the one-line message must name
};

TEST(Cli, BadArgumentsGiveOneLineStatusTwoAndNoOutput) {
    const BadCall calls[] = {
        {{}, "no command"},
        {{"solve"}, "unknown command \"solve\""},
        {{"count", "Square"}, "unknown board \"Square\""},
        {{"count", "0", "6"}, "unknown board \"6\""},
        {{"count", "-1"}, "unknown board \"-1\""},
        {{"count", "diamond shape"}, "unknown board \"diamond shape\""},
        {{"list"}, "missing its board"},
        {{"list", "1", "2"}, "unexpected argument \"2\""},
        {{"list", "1", "--limit"}, "needs a value"},
        {{"list", "1", "--limit", "ten"}, "--limit must be a whole number"},
        {{"list", "1", "--limit=-3"}, "--limit must be a whole number"},
        {{"list", "1", "--limit", "99999999999999999999"}, "--limit must be a whole number"},
        {{"list", "1", "--fast"}, "unknown option \"--fast\""},
        {{"boards", "extra"}, "unexpected argument \"extra\""},
        {{"count", "--threads", "0"}, "--threads must be a whole number of at least 1"},
    };
    for (const BadCall& call : calls) {
        const CliRun run = RunCommand(call.args);
        SCOPED_TRACE(::testing::PrintToString(call.args));
        EXPECT_EQ(run.status, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err).size(), 1u);
        EXPECT_NE(run.err.find(call.problem), std::string::npos) << run.err;
    }
}

TEST(Cli, HelpGoesToStandardOutput) {
    for (const auto& args : {std::vector<std::string>{"--help"}, {"list", "-h"}, {"help"}}) {
        const CliRun run = RunCommand(args);
        EXPECT_EQ(run.status, cli::ExitOk);
        EXPECT_NE(run.out.find("usage: tessalune-cli"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

TEST(Cli, BoardsListsIndexCellsSymsAndName) {
    const CliRun run = RunCommand({"boards"});
    ASSERT_EQ(run.status, cli::ExitOk);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], "    1     72     3  Diamond shape");
    EXPECT_EQ(lines[6], "    5     72     2  Hexagon");
}

TEST(Cli, ListWritesEachCoveringOnItsOwnLineInSearchOrder) {
    const CliRun run = RunCommand({"list", "Diamond shape"});
    ASSERT_EQ(run.status, cli::ExitOk);
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 157u);
    EXPECT_EQ(lines.back(), "156 coverings listed");
    lines.pop_back();
    EXPECT_EQ(lines, testing::ReferenceCoverings(1));
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_not_of("-ABCDEFGHIJKL"), std::string::npos);
}

TEST(Cli, ListStopsAtTheLimit) {
    const CliRun run = RunCommand({"list", "5", "--limit", "3"});
    ASSERT_EQ(run.status, cli::ExitOk);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string> all = testing::ReferenceCoverings(5);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              std::vector<std::string>(all.begin(), all.begin() + 3));
}

TEST(Cli, CountNamesEachBoardWithItsCount) {
    const CliRun run = RunCommand({"count", "1", "Hexagon"});
    ASSERT_EQ(run.status, cli::ExitOk);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Diamond shape", 0), 0u);
    EXPECT_NE(lines[0].find(" 156 coverings"), std::string::npos);
    EXPECT_NE(lines[1].find(" 710 coverings"), std::string::npos);
}

}  // namespace
}  // namespace tessalune
