// Boards of one's own on the command line: board files wherever a board is
// taken, "export", "check", "count --distinct" and "list --drawing".

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "catalogue/board_list.h"
#include "cli.h"
#include "cli_run.h"
#include "file_contents.h"
#include "scratch_directory.h"
#include "search/coverings.h"

namespace tessalune {
namespace {

namespace fs = std::filesystem;

using testing::CliRun;
using testing::FileContents;
using testing::RunCommand;

// A hexagon of 24 triangles: twelve coverings, all images of one.
const std::string HexagonFile =
    "tessalune board 1\n"
    "name: Hexagon 24\n"
    "pieces: A B F H\n"
    "board:\n"
    "..XXXXX\n"
    ".XXXXXXX\n"
    ".XXXXXXX\n"
    "..XXXXX\n";

// A hexagon of six triangles that piece E covers in one way.
const std::string TinyFile =
    "tessalune board 1\n"
    "name: tiny\n"
    "pieces: E\n"
    "board:\n"
    "..XXX\n"
    "..XXX\n";

// Two parts of 14 and 10 triangles: no set of pieces covers them.
const std::string SplitFile =
    "tessalune board 1\n"
    "name: two parts\n"
    "pieces: A B C D\n"
    "board:\n"
    "XXXXXXXXXXXXXX\n"
    "\n"
    "XXXXXXXXXX\n";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class BoardCommands : public testing::ScratchDirectoryTest {
protected:
    BoardCommands() : ScratchDirectoryTest("tessalune-boards") {}
};

// A board file that cannot be read or is broken, given to a command: "@"
// in args stands for its path. The message is "tessalune-cli: " and then
// "PATH:LINE: problem" (no line when the file has not been read).
struct BrokenFile {
    const char* what;
    std::string name;  // in the test's directory; an absolute path as it is
    const char* text;  // nullptr: the test makes no file of that name
    std::vector<std::string> args;
    std::string shownPath;  // the path as the message shows it; empty: as it is
    std::string where;      // ":LINE" or nothing
    std::string problem;
};

TEST_F(BoardCommands, ABrokenBoardFileGivesFileLineAndProblemOnOneLine) {
    const std::string out = PathOf("out");
    fs::create_directory(PathOf("folder.board"));
    const BrokenFile files[] = {
        {"no first line", "plain.board", "name: plain\n", {"list", "@"}, "", ":1",
         "not a board file: the first line must be \"tessalune board 1\" or \"tessalune board 2\""},
        {"a later version (after a good board, which is not counted)", "v3.board", "tessalune board 3\nname: x\n",
         {"count", "1", "@"}, "", ":1", "board file version \"3\" is not supported (this program reads versions 1 and 2)"},
        {"an unknown key", "key.board", "tessalune board 1\nname: x\ncolour: red\n", {"draw", "@", "1", "-o", out},
         "", ":3", "unknown key \"colour\""},
        {"too few cells for the pieces", "few.board", "tessalune board 1\nname: x\npieces: A B\nboard:\nXXXXXX\n",
         {"export", "@", "-o", out}, "", ":4", "the drawing has 6 cells, but 2 pieces cover 12"},
        // The tab the message quotes is escaped, as is the newline of the path below.
        {"a tab in the drawing", "tab.board", "tessalune board 1\nname: x\npieces: A\nboard:\n.\nXX\tXXXX\n",
         {"check", "@"}, "", ":6", "\"\\t\" in column 3 of the drawing: use X for a cell and . or a space for none"},
        {"a path with a newline", "two\nlines.board", "tessalune board 1\nname:\n", {"list", "@", "--drawing"},
         PathOf("two\\nlines.board"), ":2", "the name is empty"},
        {"no such file", "missing.board", nullptr, {"count", "--distinct", "@"}, "", "",
         "cannot read it: No such file or directory"},
        {"a directory", "folder.board", nullptr, {"check", "@"}, "", "", "cannot read it: it is a directory"},
        {"an endless device", "/dev/zero", nullptr, {"list", "@"}, "", "",
         "cannot read it: it is no regular file (a FIFO, a device or a socket)"},
    };
    for (const BrokenFile& file : files) {
        SCOPED_TRACE(file.what);
        const std::string path = file.name.starts_with("/") ? file.name : PathOf(file.name);
        if (file.text != nullptr) Write(file.name, file.text);
        const std::vector<std::string> before = Files();
        std::vector<std::string> args = file.args;
        std::replace(args.begin(), args.end(), std::string("@"), path);
        const CliRun run = RunCommand(args);
        EXPECT_EQ(run.status, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tessalune-cli: " + (file.shownPath.empty() ? path : file.shownPath) + file.where + ": " +
                               file.problem + "\n");
        EXPECT_EQ(Files(), before);  // no picture, no exported file
    }
}

// A board is first a built-in one, by index or exact name; then a file, when
// one of that name exists or the name looks like a path; else unknown.
TEST_F(BoardCommands, ABoardArgumentIsABuiltInBoardThenAFile) {
    EnterDirectory();
    Write("1", TinyFile);
    Write("Hexagon", TinyFile);
    Write("tiny", TinyFile);
    fs::create_directory(PathOf("sub"));
    Write("sub/tiny.board", TinyFile);
    const struct {
        std::string arg;
        std::string board;  // the board counted, or nothing
        std::string err;    // the message after "tessalune-cli: " otherwise
    } cases[] = {
        {"1", "Diamond shape", ""},
        {"Hexagon", "Hexagon", ""},
        {"tiny", "tiny", ""},
        {"./tiny", "tiny", ""},
        {"sub/tiny.board", "tiny", ""},
        {"sub/../tiny", "tiny", ""},
        {"tiny.board", "", "tiny.board: cannot read it: No such file or directory"},
        {"none/tiny", "", "none/tiny: cannot read it: No such file or directory"},
        {"none", "", "unknown board \"none\" (\"tessalune-cli boards\" lists them)"},
        {"6", "", "unknown board \"6\" (\"tessalune-cli boards\" lists them)"},
        {"1.5", "", "unknown board \"1.5\" (\"tessalune-cli boards\" lists them)"},
        {"tiny.", "", "unknown board \"tiny.\" (\"tessalune-cli boards\" lists them)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg);
        const CliRun run = RunCommand({"count", c.arg});
        if (c.board.empty()) {
            EXPECT_EQ(run.status, cli::ExitUsage);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "tessalune-cli: " + c.err + "\n");
        } else {
            EXPECT_EQ(run.status, cli::ExitOk) << run.err;
            ASSERT_EQ(Lines(run.out).size(), 1u);
            EXPECT_EQ(run.out.rfind(c.board + " ", 0), 0u) << run.out;
        }
    }
}

// An exported built-in board lists the same coverings in the same order,
// unless its syms leaves coverings out.
TEST_F(BoardCommands, AnExportedBuiltInBoardListsTheSameCoveringsInTheSameOrder) {
    for (int i = 0; i < BuiltInBoards().Size(); ++i) {
        const BoardDefinition& board = BuiltInBoards()[i];
        SCOPED_TRACE(board.Name);
        const std::string file = PathOf("board-" + std::to_string(i) + ".board");
        const CliRun exported = RunCommand({"export", std::to_string(i), "-o", file});
        ASSERT_EQ(exported.status, cli::ExitOk) << exported.err;
        EXPECT_EQ(exported.out, "");
        EXPECT_EQ(FileContents(file), BoardFileText(BoardFileOf(board)));

        const CliRun fromFile = RunCommand({"list", "--drawing", file});
        ASSERT_EQ(fromFile.status, cli::ExitOk) << fromFile.err;
        // "odd hexa shape" and "harmonica" keep piece J in 6 orientations,
        // which leaves coverings out on their shapes: their files go without
        // syms and list every covering, and export says so.
        const bool symsKept = i != 2 && i != 4;
        EXPECT_EQ(exported.err, symsKept ? "" : "tessalune-cli: note: \"" + board.Name +
                                                    "\" is written without its syms: 6, which a board file refuses "
                                                    "(it leaves coverings out on this shape), so the file gives every "
                                                    "covering, more than the built-in board\n");
        EXPECT_EQ(FileContents(file).find("syms:") != std::string::npos, symsKept);
        BoardDefinition listed = board;
        if (!symsKept) listed.Syms = 0;
        EXPECT_EQ(Lines(fromFile.out).back(), std::to_string(CountCoverings(listed, 2)) + " coverings listed");
        if (symsKept) {
            const CliRun builtIn = RunCommand({"list", "--drawing", board.Name});
            EXPECT_TRUE(fromFile.out == builtIn.out);  // not printed: thousands of lines
        }
    }
}

// A board file is exported in its plain form, its comments kept after the
// first line.
TEST_F(BoardCommands, ExportWritesAFileBoardInItsPlainForm) {
    const std::string source = Write("mine.board",
                                     "tessalune board 1\r\n"
                                     "# my own\r\n"
                                     "syms: 2\r\n"
                                     "name:  Hexagon 24 \r\n"
                                     "pieces: H F B A\r\n"
                                     "board:\r\n"
                                     "  XXXXX\r\n"
                                     " XXXXXXX...\r\n"
                                     ".XXXXXXX\r\n"
                                     "..XXXXX\r\n"
                                     "\r\n");
    const std::string copy = PathOf("copy.board");
    std::ofstream(copy) << "an older file, replaced";
    const CliRun run = RunCommand({"export", source, "--output", copy});
    ASSERT_EQ(run.status, cli::ExitOk) << run.err;
    EXPECT_EQ(FileContents(copy),
              "tessalune board 1\n"
              "# my own\n"
              "name: Hexagon 24\n"
              "pieces: A B F H\n"
              "syms: 2\n"
              "board:\n"
              "..XXXXX\n"
              ".XXXXXXX\n"
              ".XXXXXXX\n"
              "..XXXXX\n");

    const CliRun refused = RunCommand({"export", source, "-o", PathOf("")});
    EXPECT_EQ(refused.status, cli::ExitUsage);
    EXPECT_EQ(refused.err, "tessalune-cli: cannot write \"" + PathOf("") + "\": Is a directory\n");
}

TEST_F(BoardCommands, CheckDescribesTheBoardAndWhetherAPartRulesOutACovering) {
    const struct {
        const char* what;
        std::string text;
        std::string report;
    } boards[] = {
        {"a coverable hexagon", HexagonFile,
         "name: Hexagon 24\ncells: 24\npieces: A B F H\nsyms: every orientation\nsymmetries: 12\n"
         "parts: 1 (24 cells)\nno part rules out a covering\n"},
        {"two parts of 14 and 10 cells", SplitFile,
         "name: two parts\ncells: 24\npieces: A B C D\nsyms: every orientation\nsymmetries: 1\n"
         "parts: 2 (14 and 10 cells)\nno covering is possible: a part of 14 cells\n"},
        {"syms given, three parts", "tessalune board 1\nname: three strips\npieces: C B A\nsyms: 4\nboard:\nXXXXXX.XXXXXX.XXXXXX\n",
         "name: three strips\ncells: 18\npieces: A B C\nsyms: 4 (no effect: piece J is not used)\nsymmetries: 2\n"
         "parts: 3 (6, 6 and 6 cells)\nno part rules out a covering\n"},
        {"a lone triangle", "tessalune board 1\nname: apart\npieces: A\nboard:\nXXXXX.X\n",
         "name: apart\ncells: 6\npieces: A\nsyms: every orientation\nsymmetries: 1\n"
         "parts: 2 (5 and 1 cells)\nno covering is possible: a part of 5 cells\n"},
        {"one triangle", "tessalune board 2\nname: one\npieces: moniamonds\nboard:\nX\n",
         "name: one\ncells: 1\npieces: 1 (1-1)\nmirror: yes\nsymmetries: 6\nparts: 1 (1 cell)\nno part rules out a covering\n"},
    };
    for (const auto& b : boards) {
        SCOPED_TRACE(b.what);
        const CliRun run = RunCommand({"check", Write("board.board", b.text)});
        EXPECT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.out, b.report);
        EXPECT_EQ(run.err, "");
    }
}

// check takes a board as every command does: built-in by index or name first.
TEST_F(BoardCommands, CheckTakesBuiltInBoardsAndFiles) {
    EnterDirectory();
    for (const char* board : {"1", "Diamond shape"}) {
        const CliRun builtIn = RunCommand({"check", board});
        EXPECT_EQ(builtIn.status, cli::ExitOk) << builtIn.err;
        EXPECT_EQ(Lines(builtIn.out).at(0), "name: Diamond shape");
        EXPECT_EQ(Lines(builtIn.out).at(3), "syms: 3");
    }
    const CliRun missing = RunCommand({"check", "tiny.board"});
    EXPECT_EQ(missing.status, cli::ExitUsage);
    EXPECT_EQ(missing.err, "tessalune-cli: tiny.board: cannot read it: No such file or directory\n");
    Write("tiny.board", TinyFile);
    const CliRun found = RunCommand({"check", "tiny.board"});
    EXPECT_EQ(found.status, cli::ExitOk) << found.err;
    EXPECT_EQ(Lines(found.out).at(0), "name: tiny");
}

// "-o -" writes to standard output, and so does "-o /dev/stdout", into a
// pipe too.
TEST_F(BoardCommands, StandardOutputTakesBoardsAndPictures) {
    const CliRun exported = RunCommand({"export", "1", "-o", "-"});
    ASSERT_EQ(exported.status, cli::ExitOk) << exported.err;
    EXPECT_EQ(exported.out.rfind("tessalune board 1\nname: Diamond shape\n", 0), 0u);
    const CliRun drawn = RunCommand({"draw", "1", "3", "-o", "-"});
    ASSERT_EQ(drawn.status, cli::ExitOk) << drawn.err;
    EXPECT_EQ(drawn.out.substr(0, 8), "\x89PNG\r\n\x1A\n");
    EXPECT_EQ(Files(), std::vector<std::string>{});

    const std::string piped = PathOf("piped.board");
    const std::string command = "set -o pipefail; '" + std::string(TESSALUNE_CLI_PATH) +
                                "' export 1 -o /dev/stdout | cat > '" + piped + "'";
    ASSERT_EQ(std::system(("bash -c \"" + command + "\"").c_str()), 0);
    EXPECT_EQ(FileContents(piped), exported.out);
}

// "--" ends the options: what follows are boards, whatever they look like;
// "help" takes a command's name only.
TEST_F(BoardCommands, DoubleDashEndsOptionsAndHelpKnowsItsCommands) {
    EnterDirectory();
    Write("-e.board", TinyFile);
    const CliRun count = RunCommand({"count", "--quiet", "4", "--", "1", "-e.board"});
    ASSERT_EQ(count.status, cli::ExitOk) << count.err;
    const std::vector<std::string> lines = Lines(count.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 9), "harmonica");
    EXPECT_EQ(lines[1].substr(0, 13), "Diamond shape");
    EXPECT_EQ(lines[2].substr(0, 4), "tiny");
    const CliRun draw = RunCommand({"draw", "-o", PathOf("p.png"), "--", "1", "3"});
    EXPECT_EQ(draw.status, cli::ExitOk) << draw.err;
    const CliRun extra = RunCommand({"list", "--", "1", "2"});
    EXPECT_EQ(extra.status, cli::ExitUsage);
    EXPECT_EQ(extra.err, "tessalune-cli: unexpected argument \"2\" for \"list\" (try \"tessalune-cli list --help\")\n");
    const CliRun unknown = RunCommand({"help", "nosuch"});
    EXPECT_EQ(unknown.status, cli::ExitUsage);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "tessalune-cli: unknown command \"nosuch\" (try \"tessalune-cli --help\")\n");
    const CliRun help = RunCommand({"help", "count"});
    EXPECT_EQ(help.status, cli::ExitOk);
    EXPECT_EQ(help.out.rfind("usage: tessalune-cli count", 0), 0u);
}

// The line with the time at its end (" 0.123 s") written as " T s".
std::string WithoutTime(const std::string& line) {
    if (!line.ends_with(" s") || line.size() < 4) return line;
    const std::size_t start = line.rfind(' ', line.size() - 3) + 1;
    const std::string time = line.substr(start, line.size() - 2 - start);
    const std::size_t dot = time.find('.');
    const bool wellFormed = dot != std::string::npos && dot > 0 && time.size() - dot == 4 &&
                            std::all_of(time.begin(), time.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    return wellFormed ? line.substr(0, start) + "T s" : line;
}

TEST_F(BoardCommands, CountGivesDistinctCoveringsAndSkipsBoardsThatCannotBeCovered) {
    const std::string hexagon = Write("hexagon.board", HexagonFile);
    const std::string tiny = Write("tiny.board", TinyFile);
    const std::string split = Write("split.board", SplitFile);
    // Names of letters of two bytes, one as long as a name may be.
    std::string named = TinyFile, longNamed = TinyFile;
    std::string longName;
    for (int i = 0; i < MaxBoardNameLength; ++i) longName += "\xd0\xb6";
    named.replace(named.find("tiny"), 4, "\xc3\xa9t\xc3\xa9");
    longNamed.replace(longNamed.find("tiny"), 4, longName);
    const std::string unicode = Write("unicode.board", named);
    const std::string longest = Write("longest.board", longNamed);
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> lines;
    } cases[] = {
        // On threads, several boards are counted at once; the lines stay in order.
        {{"count", "--distinct", "Diamond shape", "harmonica", hexagon, tiny, split, "--threads", "3"},
         {"Diamond shape  156 coverings, 156 distinct  T s", "harmonica  974 coverings, 749 distinct  T s",
          "Hexagon 24  12 coverings, 1 distinct  T s", "tiny  1 covering, 1 distinct  T s",
          "two parts  0 coverings, 0 distinct  no covering is possible: a part of 14 cells", "total time T s"}},
        // Without --distinct the names and counts stay in columns.
        {{"count", hexagon, split, tiny, "--threads", "2"},
         {"Hexagon 24                   12 coverings  T s",
          "two parts                     0 coverings  no covering is possible: a part of 14 cells",
          "tiny                          1 covering   T s", "total time T s"}},
        {{"count", split, "--distinct"}, {"two parts  0 coverings, 0 distinct  no covering is possible: a part of 14 cells"}},
        {{"count", unicode, longest},
         {"\xc3\xa9t\xc3\xa9" + std::string(19 + 8, ' ') + "1 covering   T s",  // three characters wide
          longName + "        1 covering   T s",
          "total time T s"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CliRun run = RunCommand(c.args);
        ASSERT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.err, "");
        std::vector<std::string> lines = Lines(run.out);
        std::transform(lines.begin(), lines.end(), lines.begin(), WithoutTime);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(BoardCommands, ListWritesFileBoardsAsLinesOrDrawings) {
    const std::string tiny = Write("tiny.board", TinyFile);
    // Two strips above the board keep its triangles as they are drawn; in a
    // listed drawing they show as ".", so that blank lines only separate.
    const std::string lower = Write("lower.board",
                                    "tessalune board 1\nname: lower\npieces: E I\nboard:\n.\n.\n"
                                    "..XXX.XXXXXX\n..XXX\n");
    const std::string split = Write("split.board", SplitFile);
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"list", tiny}, "..EEE/..EEE\n1 covering listed\n"},
        {{"list", tiny, "--drawing"}, "..EEE\n..EEE\n\n1 covering listed\n"},
        {{"list", lower, "--drawing"}, ".\n.\n..EEE.IIIIII\n..EEE\n\n1 covering listed\n"},
        {{"list", tiny, "--drawing", "--limit", "0"}, "0 coverings listed\n"},
        {{"list", split, "--drawing"}, "0 coverings listed\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CliRun run = RunCommand(c.args);
        EXPECT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

// The hexagon's twelve coverings in search order, each as a line and as a
// drawing, the limit taken as without --drawing.
TEST_F(BoardCommands, ListGivesEveryCoveringOfAFileBoardInSearchOrder) {
    const std::string path = Write("hexagon.board", HexagonFile);
    const BoardDefinition board = BoardFromFile(ParseBoardFile(HexagonFile));
    std::string lines, drawings, firstFive;
    int count = 0;
    ForEachCovering(board, [&](const Covering& covering) {
        lines += CoveringText(board, covering) + "\n";
        std::string drawing;
        for (const std::string& line : CoveringDrawing(board, covering)) drawing += line + "\n";
        drawings += drawing + "\n";
        if (++count <= 5) firstFive += drawing + "\n";
        return true;
    });
    ASSERT_EQ(count, 12);
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"list", path}, lines + "12 coverings listed\n"},
        {{"list", path, "--drawing"}, drawings + "12 coverings listed\n"},
        {{"list", "--limit", "5", "--drawing", path}, firstFive + "5 coverings listed\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CliRun run = RunCommand(c.args);
        EXPECT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

// The built-in boards keep their line; as a drawing they take their shape.
TEST_F(BoardCommands, ListDrawsABuiltInBoardInItsShape) {
    const CliRun run = RunCommand({"list", "Diamond shape", "--drawing", "--limit", "2"});
    ASSERT_EQ(run.status, cli::ExitOk) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    const std::vector<std::string> shape = DrawingOf(BuiltInBoards()[1]);
    ASSERT_EQ(lines.size(), 2 * (shape.size() + 1) + 1);
    for (std::size_t i = 0; i < shape.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(lines[i].size(), shape[i].size());
        for (std::size_t k = 0; k < shape[i].size(); ++k)
            EXPECT_EQ(lines[i][k] == '.', shape[i][k] == '.') << lines[i];
    }
    EXPECT_EQ(lines[shape.size()], "");
    EXPECT_EQ(lines.back(), "2 coverings listed");
}

}  // namespace
}  // namespace tessalune
