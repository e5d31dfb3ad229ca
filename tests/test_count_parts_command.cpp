// "count --parts N --part K" and "merge" on the command line: the part's
// line, the merged line, and every mix that merge refuses.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "count_command.h"
#include "cli_run.h"
#include "scratch_directory.h"

namespace tessalune {
namespace {

using testing::CliRun;
using testing::RunCommand;

class CountPartsCommand : public testing::ScratchDirectoryTest {
protected:
    CountPartsCommand() : ScratchDirectoryTest("tessalune-count-parts") {}

    // The lines of parts 1 to parts of the board, each its own line.
    std::vector<std::string> PartLines(const std::string& board, int parts, bool distinct) {
        std::vector<std::string> lines;
        for (int part = 1; part <= parts; ++part) {
            std::vector<std::string> args = {"count", board, "--parts", std::to_string(parts), "--part",
                                             std::to_string(part), "--quiet"};
            if (distinct) args.push_back("--distinct");
            const CliRun run = RunCommand(args);
            // EXPECT does not leave the helper, so a line is added even after a failure and
            // lines[part - 1] stays the line of that part.
            EXPECT_EQ(run.status, cli::ExitOk) << run.err;
            EXPECT_EQ(run.err, "");
            lines.push_back(run.out);
        }
        return lines;
    }
    // No separator is put in, since each part's line already ends in its own newline.
    std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line;
        return text;
    }
    // The line merge writes of the files given, time cut off.
    CliRun Merge(const std::vector<std::string>& files) {
        std::vector<std::string> args = {"merge"};
        args.insert(args.end(), files.begin(), files.end());
        return RunCommand(args);
    }
    // Cuts at the last pair of spaces, the one before the time, so a merged line ends at "156
    // coverings, 156 distinct". The time differs from run to run and would spoil a comparison. A
    // line without two spaces together comes back unchanged, as rfind then gives npos.
    static std::string WithoutTime(const std::string& line) { return line.substr(0, line.rfind("  ")); }
};

TEST_F(CountPartsCommand, APartsLineAndTheMergedCount) {
    const std::vector<std::string> lines = PartLines("1", 3, true);
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 can match only at the start, so a result of 0 means that the line
    // begins with this text.
    EXPECT_EQ(lines[1].rfind("{\"board\":\"Diamond shape\",\"hash\":\"", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(",\"parts\":3,\"part\":2,\"coverings\":"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find(",\"distinct\":"), std::string::npos) << lines[1];
    // The brace and newline in the text sought make the version the last field of the line.
    EXPECT_NE(lines[1].find(",\"version\":\"" TESSALUNE_VERSION "\"}\n"), std::string::npos) << lines[1];
    // Parts in any order and any files; a blank line is passed over.
    const std::string first = Write("first.json", lines[2] + "\n" + lines[0]);
    // The first file holds part 3, a blank line and part 1: lines[2] brings its own newline and
    // the added one makes the empty line. Part 2 comes from this second file.
    const std::string second = Write("second.json", lines[1]);
    const CliRun merged = Merge({first, second});
    ASSERT_EQ(merged.status, cli::ExitOk) << merged.err;
    const CliRun count = RunCommand({"count", "1", "--distinct", "--quiet"});
    EXPECT_EQ(WithoutTime(merged.out), WithoutTime(count.out));
    // Fixed numbers as well, since the comparison above would pass if merge and count were wrong
    // in the same way.
    EXPECT_EQ(merged.out.rfind("Diamond shape  156 coverings, 156 distinct  ", 0), 0u) << merged.out;

    // Without --distinct, the line count writes without it.
    const CliRun plain = Merge({Write("plain.json", Joined(PartLines("4", 2, false)))});
    ASSERT_EQ(plain.status, cli::ExitOk) << plain.err;
    EXPECT_EQ(WithoutTime(plain.out), WithoutTime(RunCommand({"count", "4", "--quiet"}).out));
}

TEST_F(CountPartsCommand, MergeRefusesWhatIsNoWholeCount) {
    const std::vector<std::string> diamond = PartLines("1", 3, false);
    const std::vector<std::string> hexagon = PartLines("5", 3, false);
    const std::vector<std::string> diamondInTwo = PartLines("1", 2, false);
    const std::vector<std::string> distinct = PartLines("1", 3, true);
    struct Case {
        const char* what;
        std::string text;
        std::string problem;
    };
    std::string otherCells = diamond[2];
    otherCells.replace(otherCells.find("\"hash\":\""), 8, "\"hash\":\"0");
    std::string otherVersion = diamond[2];
    otherVersion.replace(otherVersion.find("\"version\":\""), 11, "\"version\":\"0.0.0-");
    const std::vector<Case> cases = {
        {"a missing part", diamond[0] + diamond[2], "part 2 of 3 is missing"},
        {"parts missing", diamond[1], "parts 1, 3 of 3 are missing"},
        {"a part twice", diamond[0] + diamond[1] + diamond[1] + diamond[2], "part 2 is given twice (@:2 and @:3)"},
        {"another board", diamond[0] + diamond[1] + hexagon[2],
         "parts of different boards: \"Diamond shape\" and \"Hexagon\" (@:1 and @:3)"},
        {"another board of that name", diamond[0] + diamond[1] + otherCells,
         "parts of different boards of one name, \"Diamond shape\": their cells or pieces differ (@:1 and @:3)"},
        {"another cut", diamond[0] + diamondInTwo[1], "parts of different cuts: into 3 and into 2 (@:1 and @:2)"},
        {"distinct in some", diamond[0] + distinct[1] + diamond[2], "parts with and without the distinct count"},
        {"another version", diamond[0] + diamond[1] + otherVersion, "parts of different program versions"},
        {"not a part", diamond[0] + "coverings: 12\n", "@:2: not a part's line"},
        {"a field missing", "{\"board\":\"x\",\"hash\":\"1\",\"parts\":1,\"part\":1,\"seconds\":1,\"version\":\"1\"}\n",
         "@:1: no \"coverings\" in the part's line"},
        {"a negative count",
         "{\"board\":\"x\",\"hash\":\"1\",\"parts\":1,\"part\":1,\"coverings\":-4,\"seconds\":1,\"version\":\"1\"}\n",
         "@:1: \"coverings\" must be a whole number, 0 or more"},
        {"no part", "{\"board\":\"x\",\"hash\":\"1\",\"parts\":2,\"part\":3,\"coverings\":4,\"seconds\":1,\"version\":\"1\"}\n",
         "@:1: part 3 of 2 is no part"},
        {"a sum past 64 bits",
         "{\"board\":\"x\",\"hash\":\"1\",\"parts\":2,\"part\":1,\"coverings\":5000000000000000000,\"seconds\":1,"
         "\"version\":\"1\"}\n"
         "{\"board\":\"x\",\"hash\":\"1\",\"parts\":2,\"part\":2,\"coverings\":5000000000000000000,\"seconds\":1,"
         "\"version\":\"1\"}\n",
         "the parts add up to more than 9223372036854775807 coverings"},
        {"nothing", "\n\n", "no parts to merge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = Write("parts.json", c.text);
        std::string problem = c.problem;
        for (std::size_t at; (at = problem.find('@')) != std::string::npos;) problem.replace(at, 1, file);
        const CliRun run = Merge({file});
        EXPECT_EQ(run.status, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(problem), std::string::npos) << run.err;
    }
    const CliRun none = Merge({PathOf("no such file")});
    EXPECT_EQ(none.status, cli::ExitUsage);
    EXPECT_NE(none.err.find("no such file: cannot read it"), std::string::npos) << none.err;
    const CliRun folder = Merge({PathOf("")});
    EXPECT_EQ(folder.status, cli::ExitUsage);
    EXPECT_NE(folder.err.find(": cannot read it: it is a directory"), std::string::npos) << folder.err;
}

TEST_F(CountPartsCommand, WrongPartArgumentsAreRefused) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {{"count", "1", "--parts", "3"}, "--parts and --part come together"},
        {{"count", "1", "--part", "1"}, "--parts and --part come together"},
        {{"count", "1", "2", "--parts", "3", "--part", "1"}, "a part is of one board"},
        {{"count", "--parts", "3", "--part", "1"}, "a part is of one board"},
        {{"count", "1", "--parts", "3", "--part", "4"}, "--part must be a whole number from 1 to 3, not \"4\""},
        {{"count", "1", "--parts", "3", "--part", "0"}, "--part must be a whole number from 1 to 3"},
        {{"count", "1", "--parts", "0", "--part", "1"}, "--parts must be a whole number from 1 to 1000000"},
        {{"count", "1", "--parts", "x", "--part", "1"}, "--parts must be a whole number"},
        {{"count", "1", "--parts", "2", "--part", "1", "--threads", "2"}, "a part counts on one thread"},
        {{"merge"}, "\"merge\" needs the files of the parts"},
        {{"count", "1", "--estimate", "--parts", "2", "--part", "1"}, "--estimate is of a whole count"},
        {{"count", "1", "--estimate", "--threads", "3"}, "no --threads with --estimate"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCommand(c.args);
        EXPECT_EQ(run.status, cli::ExitUsage) << c.problem;
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The estimate's line: the nodes in full or as a power of ten, the time in
// the units a person reads, the probes' spread; a search measured whole
// says so.
TEST(EstimateLine, SaysTheSizeTheTimeAndTheSpread) {
    EXPECT_EQ(cli::EstimateLine("Big", {3.14e9, 0.4, 7800.0, false}),
              "Big  about 3.1e9 nodes, about 2 h 10 min on one thread (probes disagree by up to 40%)");
    EXPECT_EQ(cli::EstimateLine("Bigger", {2.5e14, 0.05, 4.0e7, false}),
              "Bigger  about 2.5e14 nodes, about 1.3 years on one thread (probes disagree by up to 5%)");
    EXPECT_EQ(cli::EstimateLine("Days", {8.0e11, 0.1, 3.0 * 86400 + 4 * 3600, false}),
              "Days  about 8.0e11 nodes, about 3 d 4 h on one thread (probes disagree by up to 10%)");
    EXPECT_EQ(cli::EstimateLine("Small", {157419, 0.0, 0.021, true}),
              "Small  157419 nodes, 0.0 s on one thread (counted whole)");
    EXPECT_EQ(cli::EstimateLine("Minutes", {5e7, 0.2, 185.0, false}),
              "Minutes  about 5.0e7 nodes, about 3 min 5 s on one thread (probes disagree by up to 20%)");
    // Times past any count of seconds in 64 bits, and a single node.
    EXPECT_EQ(cli::EstimateLine("Centuries", {1e17, 0.1, 9.2e9, false}),
              "Centuries  about 1.0e17 nodes, about 292 years on one thread (probes disagree by up to 10%)");
    EXPECT_EQ(cli::EstimateLine("Huge", {9.4e53, 1.95, 3.9e46, false}),
              "Huge  about 9.4e53 nodes, about 1.2e39 years on one thread (probes disagree by up to 195%)");
    EXPECT_EQ(cli::EstimateLine("One", {1, 0.0, 0.0, true}), "One  1 node, 0.0 s on one thread (counted whole)");
}

TEST(EstimateCommand, GivesALinePerBoard) {
    const CliRun run = RunCommand({"count", "1", "4", "--estimate"});
    ASSERT_EQ(run.status, cli::ExitOk) << run.err;
    // The text checked stops short of the time, which changes from run to run.
    EXPECT_EQ(run.out.rfind("Diamond shape  157419 nodes, ", 0), 0u) << run.out;
    // The newline inside the text ties the two lines together: the harmonica's line must follow at
    // once, in the order of the arguments.
    EXPECT_NE(run.out.find(" on one thread (counted whole)\nharmonica  41281 nodes, "), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tessalune
