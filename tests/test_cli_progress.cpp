// Progress of long searches on standard error, when it is a terminal.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_run.h"
#include "progress_display.h"

namespace tessalune {
namespace {

using namespace std::chrono_literals;

// Checks the progress shown on standard error: the wording of the line, its removal at the end,
// and the cases where it stays away. RunShowingProgress turns the display on through
// ProgressSettings, so no terminal is needed, while RunCommand gives the same call without it for
// comparison.
struct ProgressRun {
    int status;
    std::string out;
    std::string err;
};

ProgressRun RunShowingProgress(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    cli::ProgressSettings progress;
    progress.Show = true;
    // A very short interval lets progress appear even in a search that ends quickly.
    progress.Interval = 1ms;
    const int status = cli::RunCli(args, out, err, progress);
    return {status, out.str(), err.str()};
}

TEST(CliProgress, TheLineSaysTheShareTheTimeAndTheTimeLeft) {
    // The time left is the time spent times the share open over the share done: 10 * 0.75 / 0.25 =
    // 30.
    EXPECT_EQ(cli::ProgressLine("Hexagon", 0.25, 10.0), "Hexagon: 25% done, 10 s, about 30 s left");
    // The percentage is cut, not rounded, so 99.9 shows as 99; the seconds are rounded, 99.9 to
    // 100.
    EXPECT_EQ(cli::ProgressLine("Hexagon", 0.999, 99.9), "Hexagon: 99% done, 100 s, about 0 s left");
    EXPECT_EQ(cli::ProgressLine("Hexagon", 0.0, 0.2), "Hexagon: 0% done, 0 s");  // nothing to estimate from yet
}

// Shown over and over on one line while the search runs, then wiped; the
// results on standard output are the same as without it.
TEST(CliProgress, CountAndListShowItAndWipeItAfterwards) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"count", "0", "--threads", "1"}, {"list", "BTC 6 - onion shape", "--limit", "3000"}}) {
        SCOPED_TRACE(args[0]);
        const ProgressRun run = RunShowingProgress(args);
        ASSERT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_NE(run.err.find("BTC 6 - onion shape: "), std::string::npos) << run.err.substr(0, 200);
        EXPECT_NE(run.err.find("% done"), std::string::npos);
        EXPECT_EQ(run.err.find('\n'), std::string::npos) << "progress is written over in place";
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.back(), '\r');
        // The text ends in '\r', so the search starts one character earlier. Between the last two
        // returns only blanks may stand.
        const std::size_t lastLine = run.err.rfind('\r', run.err.size() - 2);
        EXPECT_EQ(run.err.substr(lastLine + 1).find_first_not_of(" \r"), std::string::npos) << "the line is wiped";
        const testing::CliRun plain = testing::RunCommand(args);
        if (args[0] == "list") EXPECT_EQ(run.out, plain.out);
        else EXPECT_EQ(run.out.substr(0, 40), plain.out.substr(0, 40));
    }
}

TEST(CliProgress, QuietOrNoTerminalShowsNothing) {
    const ProgressRun quiet = RunShowingProgress({"count", "0", "--threads", "1", "--quiet"});
    EXPECT_EQ(quiet.status, cli::ExitOk);
    EXPECT_EQ(quiet.err, "");
    const testing::CliRun noTerminal = testing::RunCommand({"list", "5", "--limit", "100"});
    EXPECT_EQ(noTerminal.err, "");
    const ProgressRun flagValue = RunShowingProgress({"count", "1", "--quiet=yes"});
    EXPECT_EQ(flagValue.status, cli::ExitUsage);
}

}  // namespace
}  // namespace tessalune
