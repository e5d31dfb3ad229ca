// The command-line program: arguments, help, the listings and standard output.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "catalogue/board_list.h"
#include "cli.h"
#include "cli_run.h"
#include "fd_output_buffer.h"
#include "reference_search.h"
#include "text/one_line_text.h"

namespace tessalune {
namespace {

using testing::CliRun;
using testing::RunCommand;
using testing::RunProgram;

// Checks the command line from the outside: exit status, standard output and standard error for
// good calls, bad calls and outputs that fail. Most tests go through RunCommand, which hands back
// both outputs as text, and some call cli::RunCli with a stream of their own to make writing fail.
// The ProgramOutput tests use RunProgram, which sends standard output to a named file. Listings
// are compared with an independent list from ReferenceCoverings, so both their content and their
// order count.
constexpr int Diamond = 1;
// These are positions in BuiltInBoards(), counted from 0. The command line numbers the boards the
// same way, which is why "list 5" is compared with the reference for Hexagon.
constexpr int Hexagon = 5;

// The line ends are dropped, and a final newline adds no empty line: "a\nb\n" gives two entries.
// Empty text gives an empty vector, so callers check the size or use at() before relying on an
// index.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A failure: exit status 2, nothing on standard output, and one line on
// standard error that starts with the program's name and names the problem.
void ExpectOneLineFailure(const CliRun& run, const std::string& problem) {
    EXPECT_EQ(run.status, cli::ExitUsage);
    EXPECT_EQ(run.out, "");
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix and not for the name somewhere in the message.
    EXPECT_EQ(run.err.rfind("tessalune-cli: ", 0), 0u) << run.err;
    // One newline in all, and that one at the end, means exactly one line. A newline typed by the
    // user and echoed unescaped would raise the count to 2.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.ends_with("\n")) << run.err;
    EXPECT_NE(run.err.find(problem), std::string::npos) << run.err;
}

// The arguments are the words after the program's name. The problem is looked for as a part of the
// message, so a row need not repeat the prefix or any hint that follows.
struct BadCall {
    std::vector<std::string> args;
    std::string problem;  // what the one-line message must name
};

TEST(Cli, BadArgumentsGiveOneLineStatusTwoAndNoOutput) {
    const BadCall calls[] = {
        {{}, "no command given"},
        {{"solve"}, "unknown command \"solve\""},
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--fast=1", "boards"}, "unknown option \"--fast\""},
        {{"count", "Square"}, "unknown board \"Square\""},
        {{"count", "0", "6"}, "unknown board \"6\""},
        {{"count", "-1"}, "unknown board \"-1\""},
        {{"count", std::string(300, 'x')}, "unknown board \"" + std::string(MostQuotedBytes, 'x') + "\"... (300 bytes in all)"},
        {{"count", "99999999999999999999"}, "unknown board \"99999999999999999999\""},
        {{"count", "diamond shape"}, "unknown board \"diamond shape\""},
        {{"count", "list"}, "unknown board \"list\""},  // a command's name is no board
        {{"list"}, "missing its board"},
        {{"list", "1", "2"}, "unexpected argument \"2\" for \"list\""},
        {{"list", "1", "-2"}, "unexpected argument \"-2\" for \"list\""},
        {{"list", "1", "--limit"}, "option \"--limit\" needs a value"},
        {{"list", "1", "--limit", "ten"}, "--limit must be a whole number of at least 0, not \"ten\""},
        {{"list", "1", "--limit", "1.5"}, "--limit must be a whole number"},
        {{"list", "1", "--limit", ""}, "--limit must be a whole number"},
        {{"list", "1", "--limit", "+3"}, "--limit must be a whole number"},
        {{"list", "1", "--limit=-3"}, "--limit must be a whole number of at least 0, not \"-3\""},
        {{"list", "1", "--limit", "-3"}, "--limit must be a whole number of at least 0, not \"-3\""},
        {{"list", "1", "--limit", "99999999999999999999"}, "--limit is too large: \"99999999999999999999\""},
        {{"list", "1", "--limit", "9223372036854775808"}, "--limit is too large"},  // 2^63
        {{"list", "1", "--limit", "2", "--limit=3"}, "option \"--limit\" is given more than once"},
        {{"list", "1", "--fast"}, "unknown option \"--fast\" for \"list\""},
        {{"list", "1", "--version"}, "unknown option \"--version\" for \"list\""},
        {{"boards", "extra"}, "unexpected argument \"extra\" for \"boards\""},
        {{"count", "1", "--distinct", "--distinct"}, "option \"--distinct\" is given more than once"},
        {{"count", "1", "--distinct=2"}, "option \"--distinct\" takes no value"},
        {{"list", "--drawing=no", "1"}, "option \"--drawing\" takes no value"},
        {{"list", "1", "--drawing", "--drawing"}, "option \"--drawing\" is given more than once"},
        {{"export"}, "\"export\" is missing its board"},
        {{"export", "1"}, "\"export\" needs the board file's file name: -o FILE.board"},
        {{"export", "1", "-o", ""}, "\"export\" needs a file name for -o FILE.board, not an empty one"},
        {{"export", "1", "2", "-o", "x.board"}, "unexpected argument \"2\" for \"export\""},
        {{"export", "Square", "-o", "x.board"}, "unknown board \"Square\""},
        {{"check"}, "\"check\" is missing its board"},
        {{"check", ""}, "\"check\" needs a board, not an empty name"},
        {{"check", "a.board", "b.board"}, "unexpected argument \"b.board\" for \"check\""},
        {{"check", "a.board", "--limit", "1"}, "unknown option \"--limit\" for \"check\""},
        {{"count", "--threads", "0"}, "--threads must be a whole number of at least 1, not \"0\""},
        {{"count", "--threads", "-2"}, "--threads must be a whole number of at least 1, not \"-2\""},
        {{"count", "1", "--threads"}, "option \"--threads\" needs a value"},
        {{"list", "1", "--threads", "0"}, "--threads must be a whole number of at least 1, not \"0\""},
        {{"list", "1", "--threads", "two"}, "--threads must be a whole number of at least 1, not \"two\""},
        // What the user typed comes back quoted on one line, whatever it holds.
        {{"list", "Hexa\ngon"}, "unknown board \"Hexa\\ngon\""},
        {{"list", "\t\r\x01\x7f"}, "unknown board \"\\t\\r\\x01\\x7f\""},
        {{"list", "Hexagon\xff"}, "unknown board \"Hexagon\\xff\""},
        {{"list", "\xc3\x28 \xe2\x82 \xed\xa0\x80 \xc0\xaf"}, "unknown board \"\\xc3( \\xe2\\x82 \\xed\\xa0\\x80 \\xc0\\xaf\""},
        {{"list", "H\xc3\xa9xagon \xc2\x85"}, "unknown board \"H\xc3\xa9xagon \\xc2\\x85\""},  // é kept, U+0085 escaped
        {{"list", "say \"hi\" \\"}, "unknown board \"say \\\"hi\\\" \\\\\""},
        {{"solve\nnow"}, "unknown command \"solve\\nnow\""},
    };
    for (const BadCall& call : calls) {
        SCOPED_TRACE(::testing::PrintToString(call.args));
        ExpectOneLineFailure(RunCommand(call.args), call.problem);
    }
}

struct HelpCall {
    std::vector<std::string> args;
    std::string usage;  // the help's first line
    std::string names;  // something the help must describe
};

// Asking for help wins over whatever else the call has or lacks: "draw 1 --help" succeeds without
// an output file, and "check x.board -h" shows the help with status 0.
TEST(Cli, HelpOfTheProgramAndOfEachCommandGoesToStandardOutput) {
    // The adjacent literals join into one string without a line break, since the usage is compared
    // with the first output line as a whole.
    const std::string ListUsage =
        "usage: tessalune-cli list BOARD [--limit N] [--order board|fast | --random SEED] [--drawing] [--distinct] "
        "[--threads N] [--quiet]";
    const std::string DrawUsage = "usage: tessalune-cli draw BOARD N [--distinct]|--first|--random SEED|--sheet -o FILE.png";
    const HelpCall calls[] = {
        {{"--help"}, "usage: tessalune-cli COMMAND [ARGUMENTS]", "draw BOARD N [--distinct]|--first|--random SEED|--sheet -o FILE.png"},
        {{"-h"}, "usage: tessalune-cli COMMAND [ARGUMENTS]", "--version"},
        {{"help"}, "usage: tessalune-cli COMMAND [ARGUMENTS]", "count [BOARD...] [--distinct] [--threads N]"},
        {{"--help"}, "usage: tessalune-cli COMMAND [ARGUMENTS]", "export BOARD -o FILE.board"},
        {{"--help"}, "usage: tessalune-cli COMMAND [ARGUMENTS]", "or the path of\na board file"},
        {{"boards", "--help"}, "usage: tessalune-cli boards", "index, cells, syms, name"},
        {{"count", "-h"}, "usage: tessalune-cli count [BOARD...] [--distinct] [--threads N] [--quiet]", "--threads N"},
        {{"count", "1", "Hexagon", "--help"}, "usage: tessalune-cli count [BOARD...] [--distinct] [--threads N] [--quiet]",
         "\"NAME  N coverings, M distinct  T s\""},
        {{"count", "--help"}, "usage: tessalune-cli count [BOARD...] [--distinct] [--threads N] [--quiet]",
         "\"no covering is possible: a part of K cells\""},
        {{"list", "--help"}, ListUsage, "--random SEED"},
        {{"list", "-h"}, ListUsage, "A for piece 1\nto L for piece 12"},
        {{"help", "list"}, ListUsage, "a blank line follows each covering"},
        {{"export", "--help"}, "usage: tessalune-cli export BOARD -o FILE.board", "-o,--output FILE.board"},
        {{"help", "check"}, "usage: tessalune-cli check BOARD", "\"FILE:LINE: what is\nwrong\""},
        {{"check", "x.board", "-h"}, "usage: tessalune-cli check BOARD", "  tessalune board 1\n"},
        {{"help", "draw"}, DrawUsage, "-o,--output FILE.png"},
        {{"draw", "1", "--help"}, DrawUsage, "0 is the empty board"},
        {{"draw", "--help"}, DrawUsage,
         "       draw BOARD --sheet [--distinct] [--limit N] [--order board|fast | --random SEED] -o FILE.png\n"},
        {{"help", "draw"}, DrawUsage, "FILE-1.png, FILE-2.png"},
    };
    for (const HelpCall& call : calls) {
        SCOPED_TRACE(::testing::PrintToString(call.args));
        const CliRun run = RunCommand(call.args);
        EXPECT_EQ(run.status, cli::ExitOk);
        EXPECT_EQ(run.err, "");
        // at(0) throws if the help is empty, which fails the test instead of reading outside the
        // vector.
        EXPECT_EQ(Lines(run.out).at(0), call.usage);
        // The search covers the whole text, line breaks included. Several rows hold a "\n" in the
        // middle of a phrase, so wrapping the help text differently means updating them.
        EXPECT_NE(run.out.find(call.names), std::string::npos) << run.out;
    }
}

TEST(Cli, VersionComesFromTheBuild) {
    const CliRun run = RunCommand({"--version"});
    EXPECT_EQ(run.status, cli::ExitOk);
    // The three literals are joined by the compiler, so TESSALUNE_VERSION must be defined as a
    // quoted string.
    EXPECT_EQ(run.out, "tessalune-cli " TESSALUNE_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

TEST(Cli, BoardsListsIndexCellsSymsAndName) {
    const CliRun run = RunCommand({"boards"});
    ASSERT_EQ(run.status, cli::ExitOk);
    const std::vector<std::string> lines = Lines(run.out);
    // The header and six boards make seven lines, so board i stands on line i + 1. The two rows
    // checked also fix the column widths.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "index  cells  syms  name");
    EXPECT_EQ(lines[2], "    1     72     3  Diamond shape");
    EXPECT_EQ(lines[6], "    5     72     2  Hexagon");
}

TEST(Cli, ListWritesEachCoveringOnItsOwnLineInSearchOrder) {
    const CliRun run = RunCommand({"list", "Diamond shape"});
    ASSERT_EQ(run.status, cli::ExitOk);
    std::vector<std::string> lines = Lines(run.out);
    // The 156 coverings are followed by a summary line. It is checked and removed first, so that
    // the rest can be compared with the reference as a whole.
    ASSERT_EQ(lines.size(), 157u);
    EXPECT_EQ(lines.back(), "156 coverings listed");
    lines.pop_back();
    EXPECT_EQ(lines, testing::ReferenceCoverings(BuiltInBoards()[Diamond]));
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_not_of("-ABCDEFGHIJKL"), std::string::npos);
}

// Whatever the number of threads, a limit of N must give the first N coverings in search order,
// not just any N. With limit 3 the output is the first three reference lines and a summary. Limits
// of 710 and above give all 710, and the summary tells the number listed, not the limit.
TEST(Cli, ListStopsAtTheLimitAndCountsWhatItListed) {
    const std::vector<std::string> all = testing::ReferenceCoverings(BuiltInBoards()[Hexagon]);
    const struct {
        const char* limit;
        std::size_t listed;
        const char* summary;
    } cases[] = {
        {"0", 0, "0 coverings listed"},
        {"1", 1, "1 covering listed"},
        {"3", 3, "3 coverings listed"},
        {"710", 710, "710 coverings listed"},  // exactly all
        {"9223372036854775807", 710, "710 coverings listed"},
    };
    for (const auto& c : cases)
        for (const char* threads : {"1", "2", "3"}) {
            SCOPED_TRACE(std::string("--limit ") + c.limit + " --threads " + threads);
            const CliRun run = RunCommand({"list", "5", "--limit", c.limit, "--threads", threads});
            ASSERT_EQ(run.status, cli::ExitOk) << run.err;
            std::vector<std::string> lines = Lines(run.out);
            // One line more than the coverings, for the summary; with limit 0 the summary stands
            // alone.
            ASSERT_EQ(lines.size(), c.listed + 1);
            EXPECT_EQ(lines.back(), c.summary);
            lines.pop_back();
            EXPECT_EQ(lines, std::vector<std::string>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(c.listed)));
        }
}

TEST(Cli, CountNamesEachBoardWithItsCount) {
    // One board is given by number and one by name. Both are reported by name and in the order
    // asked for, and the total comes last.
    const CliRun run = RunCommand({"count", "1", "Hexagon", "--threads", "2"});
    ASSERT_EQ(run.status, cli::ExitOk);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Diamond shape", 0), 0u);
    // The space before the number keeps a longer one, such as 1156, from matching.
    EXPECT_NE(lines[0].find(" 156 coverings"), std::string::npos);
    EXPECT_EQ(lines[1].rfind("Hexagon", 0), 0u);
    EXPECT_NE(lines[1].find(" 710 coverings"), std::string::npos);
    EXPECT_EQ(lines[2].rfind("total time ", 0), 0u);
}

TEST(Cli, CountTakesMoreThreadsThanItUses) {
    // This is the largest signed 64-bit value. It must be accepted and still give the right count,
    // so the number asked for cannot simply be the number of threads started.
    const CliRun run = RunCommand({"count", "Diamond shape", "--threads", "9223372036854775807"});
    ASSERT_EQ(run.status, cli::ExitOk) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u);  // no total for one board
    EXPECT_NE(lines[0].find(" 156 coverings"), std::string::npos);
}

// A stream buffer that takes the first few characters and then fails.
class FailingBuffer : public std::streambuf {
public:
    // No put area is ever set, so each character written reaches overflow() and is counted there.
    explicit FailingBuffer(std::size_t room) : room_(room) {}
    std::size_t taken = 0;

protected:
    // Returning eof makes the stream that writes here go bad. With room for 10, ten characters are
    // accepted and the eleventh fails.
    int_type overflow(int_type c) override {
        if (taken == room_ || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
        ++taken;
        return c;
    }

private:
    std::size_t room_;
};

// Shared by the test with a failing buffer and the one that runs the program on a full device. A
// command belongs here only if it writes more than 10 characters, or the partial failure below
// would not occur.
const std::vector<std::vector<std::string>> CommandsThatWrite = {
    {"boards"}, {"list", "1"}, {"count", "1"}, {"--help"}, {"list", "--help"}, {"--version"},
};

TEST(Cli, AFailedWriteToStandardOutputIsAnError) {
    std::vector<std::vector<std::string>> commands = CommandsThatWrite;
    commands.push_back({"list", "1", "--drawing"});
    commands.push_back({"count", "--distinct", "1"});
    for (const auto& args : commands) {
        // Room 0 fails on the first character, room 10 in the middle of the output. Both must end
        // in the same status and message.
        for (const std::size_t room : {std::size_t{0}, std::size_t{10}}) {
            SCOPED_TRACE(::testing::PrintToString(args) + " failing after " + std::to_string(room));
            FailingBuffer buffer(room);
            std::ostream out(&buffer);
            std::ostringstream err;
            EXPECT_EQ(cli::RunCli(args, out, err), cli::ExitUsage);
            // A plain stream buffer gives no system error, so the message has only a general
            // reason. The descriptor test below expects the system's own text.
            EXPECT_EQ(err.str(), "tessalune-cli: cannot write to standard output: the output stream failed\n");
        }
    }
}

TEST(Cli, ListStopsSearchingWhenItsOutputFails) {
    FailingBuffer buffer(0);
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(cli::RunCli({"list", "Hexagon"}, out, err), cli::ExitUsage);
    EXPECT_EQ(buffer.taken, 0u);
}

TEST(Cli, AFailedWriteThroughADescriptorGivesTheSystemsReason) {
    // On Linux this device opens normally but fails each write with ENOSPC, so the error appears
    // on writing and not on opening.
    const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0) << "no /dev/full";
    {
        // The buffer lives in an inner block so that it is destroyed before close(fd), while its
        // descriptor is still open.
        cli::FdOutputBuffer buffer(fd);
        std::ostream out(&buffer);
        std::ostringstream err;
        EXPECT_EQ(cli::RunCli({"list", "1"}, out, err), cli::ExitUsage);
        EXPECT_EQ(err.str(), "tessalune-cli: cannot write to standard output: No space left on device\n");
        EXPECT_EQ(buffer.Error(), ENOSPC);
    }
    close(fd);
}

// A file of its own in the temporary directory, removed afterwards.
class ProgramOutput : public ::testing::Test {
protected:
    // Removing a file that does not exist is no error for remove(), so a test that never called
    // Path() is torn down without trouble.
    void TearDown() override { std::filesystem::remove(path_); }
    std::string Path() {
        // The process id keeps test processes that run at the same time from sharing a file.
        path_ = std::filesystem::temp_directory_path() / ("tessalune-cli-out-" + std::to_string(getpid()));
        // Creates the file, or empties an old one, and closes it at once. The braces are needed:
        // with parentheses this would declare a new variable named path_.
        std::ofstream{path_};
        return path_.string();
    }
    // Reads the bytes as they are, white space and line ends included, so the result can be
    // compared exactly. Path() has to be called first to set the file.
    std::string Contents() const {
        std::ifstream in(path_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path path_;
};

TEST_F(ProgramOutput, TheProgramReportsAFullStandardOutput) {
    for (const auto& args : CommandsThatWrite) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const CliRun run = RunProgram(args, "/dev/full");
        EXPECT_EQ(run.status, cli::ExitUsage);
        EXPECT_EQ(run.err, "tessalune-cli: cannot write to standard output: No space left on device\n");
    }
}

TEST_F(ProgramOutput, TheProgramWritesItsOutputWhole) {
    const std::string file = Path();
    const CliRun run = RunProgram({"list", "1"}, file);
    EXPECT_EQ(run.status, cli::ExitOk);
    EXPECT_EQ(run.err, "");
    // The same call through both routes must give identical bytes, so output still held in a
    // buffer when the program ends would show up as missing.
    EXPECT_EQ(Contents(), RunCommand({"list", "1"}).out);
}

TEST_F(ProgramOutput, TheProgramsErrorsGoToStandardErrorAlone) {
    const std::string file = Path();
    const CliRun run = RunProgram({"list", "Hexa\ngon"}, file);
    EXPECT_EQ(run.status, cli::ExitUsage);
    // The whole message is compared here, with the hint on where to find the boards, while the
    // table of bad calls checks only a part of it.
    EXPECT_EQ(run.err, "tessalune-cli: unknown board \"Hexa\\ngon\" (\"tessalune-cli boards\" lists them)\n");
    EXPECT_EQ(Contents(), "");
}

// More threads than a count takes, however many digits the number has,
// count on as many as it takes.
TEST(CliThreads, ANumberPastAnyRangeIsTheMost) {
    for (const char* threads : {"65", "1000", "99999999999999999999", "000000000000000000000000002"}) {
        SCOPED_TRACE(threads);
        const CliRun run = RunCommand({"count", "4", "--threads", threads, "--quiet"});
        EXPECT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.out.rfind("harmonica                   974 coverings  ", 0), 0u) << run.out;
    }
}

// A file that would grow past the process's size limit is a failed write,
// said as such, not the end of the program with a new file half written
// beside the target.
TEST_F(ProgramOutput, AFileTooLargeIsReportedAndLeavesNothingBehind) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessalune-cli-limit-" + std::to_string(getpid()));
    std::filesystem::create_directory(folder);
    const std::string target = (folder / "sheet.svg").string();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 20 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const CliRun run = RunProgram({"draw", "0", "--sheet", "--limit", "200", "-o", target}, "/dev/null");
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(run.status, cli::ExitUsage) << "killed by the limit";
    EXPECT_EQ(run.err, "tessalune-cli: cannot write \"" + target + "\": File too large\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a file stayed behind";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tessalune
