// Version-2 boards on the command line: "pieces", and "check", "count",
// "list", "export" and "draw" of boards of any polyiamonds.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_run.h"
#include "file_contents.h"
#include "scratch_directory.h"

namespace tessalune {
namespace {

using testing::CliRun;
using testing::FileContents;
using testing::RunCommand;

// Splits at line ends. Blank lines inside the text stay as empty strings, which the piece counting
// below relies on; the newline that ends the text adds no extra line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Two sets of the tetriamonds and a pentiamond on a hexagon with a tail: ten
// coverings, no symmetry.
const std::string MixedFile =
    "tessalune board 2\n"
    "name: Mixed\n"
    "pieces: tetriamonds x2, 5-2\n"
    "board:\n"
    "..XXXXX\n"
    ".XXXXXXX\n"
    ".XXXXXXX\n"
    "..XXXXX\n"
    "...XXXXX\n";

// The hexagon of 24 triangles in both versions: the same coverings.
const std::string HexagonBody =
    "pieces: A B F H\n"
    "board:\n"
    "..XXXXX\n"
    ".XXXXXXX\n"
    ".XXXXXXX\n"
    "..XXXXX\n";

// The tests write their board files with Write, which gives the path to pass to a command, and
// name the commands' output files with PathOf.
class PieceSetCommands : public testing::ScratchDirectoryTest {
protected:
    PieceSetCommands() : ScratchDirectoryTest("tessalune-piece-sets") {}
};

TEST_F(PieceSetCommands, PiecesShowsEachFamilyWithNamesAndDrawings) {
    struct Case {
        std::vector<std::string> args;
        std::string first;  // the first lines
        int pieces;
    };
    const Case cases[] = {
        {{"pieces", "tetriamonds"}, "# tetriamonds: 3 pieces of 4 triangles\n\n4-1\n", 3},
        {{"pieces", "heptiamonds", "--one-sided"}, "# one-sided heptiamonds: 43 pieces of 7 triangles\n\n7-1\n", 43},
        {{"pieces", "hexiamonds"}, "# hexiamonds: 12 pieces of 6 triangles\n\nA\n", 12},
        {{"pieces", "7-3"}, "7-3\n", 1},
        {{"pieces", "5-2", "--one-sided"}, "5-2\n", 2},
        {{"pieces", "5-2m", "--one-sided"}, "5-2\n", 2},
        {{"pieces", "5-1", "--one-sided"}, "5-1\n", 1},
        {{"pieces"}, "# moniamonds: 1 piece of 1 triangle\n\n1-1\nX\n\n", 1 + 1 + 1 + 3 + 4 + 12 + 24 + 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CliRun run = RunCommand(c.args);
        ASSERT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.out.substr(0, c.first.size()), c.first);
        // Each piece: its name, its drawing, a blank line.
        int names = 0;
        bool atName = run.out.front() != '#';
        for (const std::string& line : Lines(run.out)) {
            if (line.empty() || line.front() == '#') {
                atName = true;
                continue;
            }
            if (atName) ++names;
            atName = false;
        }
        EXPECT_EQ(names, c.pieces);
    }
    const CliRun unknown = RunCommand({"pieces", "nonagons"});
    EXPECT_EQ(unknown.status, cli::ExitUsage);
    EXPECT_NE(unknown.err.find("no family or piece is named \"nonagons\""), std::string::npos) << unknown.err;
    const CliRun empty = RunCommand({"pieces", ""});
    EXPECT_EQ(empty.status, cli::ExitUsage);
    EXPECT_EQ(empty.out, "");
}

// A piece that "pieces" shows, pasted into a piece block, is that piece.
TEST_F(PieceSetCommands, APieceShownCanBePastedIntoABoardFile) {
    const CliRun shown = RunCommand({"pieces", "7-5"});
    ASSERT_EQ(shown.status, cli::ExitOk);
    // Drops the first line, the piece's name, and keeps the drawing. The same text then serves as
    // the piece block and, twice over, as a board of 14 cells for two pieces of 7 triangles.
    const std::string drawing = shown.out.substr(shown.out.find('\n') + 1);
    const std::string path = Write("pasted.board", "tessalune board 2\nname: pasted\npieces: 7-5, mine\npiece mine:\n" +
                                                       drawing + "board:\n" + drawing + drawing);
    const CliRun check = RunCommand({"check", path});
    ASSERT_EQ(check.status, cli::ExitOk) << check.err;
    // The drawn piece "mine" is recognised as 7-5, so it is reported as a second copy and not
    // under its own name.
    EXPECT_NE(check.out.find("pieces: 2 (7-5 x2)"), std::string::npos) << check.out;
}

TEST_F(PieceSetCommands, CheckCountAndListTakeVersionTwoBoards) {
    const std::string path = Write("mixed.board", MixedFile);
    const CliRun check = RunCommand({"check", path});
    ASSERT_EQ(check.status, cli::ExitOk) << check.err;
    // The whole report is compared. The 29 cells match the pieces: two sets of three tetriamonds
    // make 24 triangles, and 5-2 adds 5.
    EXPECT_EQ(check.out,
              "name: Mixed\ncells: 29\npieces: 7 (4-1 x2, 4-2 x2, 4-3 x2, 5-2)\nmirror: yes\nsymmetries: 1\n"
              "parts: 1 (29 cells)\nno part rules out a covering\n");

    const CliRun count = RunCommand({"count", path, "--distinct", "--quiet"});
    ASSERT_EQ(count.status, cli::ExitOk) << count.err;
    const std::string prefix = "Mixed  ";
    // Must hold before the number is read: stoll throws if no digits follow, and otherwise stops
    // at the first character after them.
    ASSERT_EQ(count.out.substr(0, prefix.size()), prefix);
    const long long coverings = std::stoll(count.out.substr(prefix.size()));
    ASSERT_GT(coverings, 0);

    // Every line names pieces that cover every cell once, two of each
    // tetriamond and one 5-2; the lines are all different.
    const CliRun list = RunCommand({"list", path, "--threads", "2", "--quiet"});
    ASSERT_EQ(list.status, cli::ExitOk) << list.err;
    std::vector<std::string> lines = Lines(list.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), std::to_string(coverings) + (coverings == 1 ? " covering listed" : " coverings listed"));
    // The total goes, so that what remains is one line for each covering.
    lines.pop_back();
    // A repeated line would make the set smaller than the count, so this one comparison checks
    // both the number of lines and that they differ.
    EXPECT_EQ(static_cast<long long>(std::set<std::string>(lines.begin(), lines.end()).size()), coverings);
    for (const std::string& line : lines) {
        std::map<std::string, int> pieces;
        std::set<std::string> cells;
        std::istringstream words(line);
        // Each word is one placed piece: its name, a colon, then its cells as line.column joined
        // by commas.
        for (std::string word; words >> word;) {
            const auto colon = word.find(':');
            ASSERT_NE(colon, std::string::npos) << line;
            ++pieces[word.substr(0, colon)];
            std::istringstream at(word.substr(colon + 1));
            // The insert reports false when an earlier piece on this line already took the cell,
            // so overlapping pieces fail here.
            for (std::string cell; std::getline(at, cell, ',');) EXPECT_TRUE(cells.insert(cell).second) << line;
        }
        EXPECT_EQ(pieces, (std::map<std::string, int>{{"4-1", 2}, {"4-2", 2}, {"4-3", 2}, {"5-2", 1}})) << line;
        // Together with the overlap check, 29 different cells mean the whole board is covered,
        // provided they are the board's own.
        EXPECT_EQ(cells.size(), 29u) << line;
        // Ties the numbers to the drawing, counted from zero: 0.2 is the first X of the top line,
        // after two dots, and 4.7 is the last X of the bottom line.
        EXPECT_TRUE(cells.contains("0.2") && cells.contains("4.7")) << line;
    }
    const CliRun limited = RunCommand({"list", path, "--limit", "1"});
    // The limit cuts the listing after the first covering, and the closing line counts what was
    // listed, not what the board has.
    EXPECT_EQ(Lines(limited.out), (std::vector<std::string>{lines.front(), "1 covering listed"}));
}

TEST_F(PieceSetCommands, AHexiamondBoardCountsAlikeInBothVersions) {
    const std::string one = Write("one.board", "tessalune board 1\nname: one\n" + HexagonBody);
    const std::string two = Write("two.board", "tessalune board 2\nname: two\n" + HexagonBody);
    const CliRun run = RunCommand({"count", one, two, "--distinct", "--quiet"});
    ASSERT_EQ(run.status, cli::ExitOk) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 31), "one  12 coverings, 1 distinct  ");
    EXPECT_EQ(lines[1].substr(0, 31), "two  12 coverings, 1 distinct  ");

    // A few of the hexiamonds, each once: listed and drawn with those only.
    const CliRun listOne = RunCommand({"list", one});
    const CliRun listTwo = RunCommand({"list", two});
    ASSERT_EQ(listTwo.status, cli::ExitOk) << listTwo.err;
    EXPECT_EQ(listTwo.out, listOne.out);
    EXPECT_EQ(Lines(listTwo.out).back(), "12 coverings listed");
    for (const std::string& board : {one, two})
        ASSERT_EQ(RunCommand({"draw", board, "--sheet", "-o", board + ".svg"}).status, cli::ExitOk);
    EXPECT_EQ(FileContents(two + ".svg"), FileContents(one + ".svg"));
}

TEST_F(PieceSetCommands, ExportWritesVersionTwoAndDrawPicturesIt) {
    const std::string path = Write("mixed.board", MixedFile);
    const CliRun exported = RunCommand({"export", path, "-o", PathOf("copy.board")});
    ASSERT_EQ(exported.status, cli::ExitOk) << exported.err;
    const CliRun original = RunCommand({"list", path, "--quiet"});
    const CliRun copy = RunCommand({"list", PathOf("copy.board"), "--quiet"});
    EXPECT_EQ(copy.out, original.out);

    // The pictures: of each covering, none past the last.
    const CliRun draw = RunCommand({"draw", path, "10", "-o", PathOf("picture.svg")});
    EXPECT_EQ(draw.status, cli::ExitOk) << draw.err;
    EXPECT_NE(FileContents(PathOf("picture.svg")).find("<polygon"), std::string::npos);
    const CliRun past = RunCommand({"draw", path, "11", "-o", PathOf("past.png")});
    EXPECT_EQ(past.status, cli::ExitUsage);
    EXPECT_EQ(past.err, "tessalune-cli: there is no covering 11: \"Mixed\" has 10 coverings\n");
    const CliRun drawing = RunCommand({"list", path, "--drawing"});
    EXPECT_EQ(drawing.status, cli::ExitUsage);
    EXPECT_NE(drawing.err.find("--drawing lists boards of hexiamonds, each at most once"), std::string::npos);
}

// Two straight pentiamonds placed in advance, which the half turn swaps.
const std::string TwoBarsFile =
    "tessalune board 2\n"
    "name: Two bars\n"
    "pieces: pentiamonds x2\n"
    "board:\n"
    "..aaaaaXXXX\n"
    ".XXXXXXXXXXX\n"
    ".XXXXXXXXXXX\n"
    "..XXXXbbbbb\n";

TEST_F(PieceSetCommands, PlacedPiecesAreCheckedCountedListedAndExported) {
    const std::string path = Write("bars.board", TwoBarsFile);
    const CliRun check = RunCommand({"check", path});
    ASSERT_EQ(check.status, cli::ExitOk) << check.err;
    EXPECT_EQ(check.out,
              "name: Two bars\ncells: 40\npieces: 8 (5-1 x2, 5-2 x2, 5-3 x2, 5-4 x2)\nmirror: yes\n"
              "placed: 2 (a = 5-3, b = 5-3)\nsymmetries: 4 (keeping the placed pieces: 2)\n"
              "parts: 1 (30 cells left to cover)\nno part rules out a covering\n");

    const CliRun count = RunCommand({"count", path, "--distinct", "--quiet"});
    ASSERT_EQ(count.status, cli::ExitOk) << count.err;
    EXPECT_EQ(count.out.substr(0, 35), "Two bars  5 coverings, 4 distinct  ");

    // Each line describes the whole board: the placed pieces where they lie.
    for (const std::vector<std::string>& order :
         {std::vector<std::string>{}, {"--order", "fast"}, {"--random", "9"}, {"--distinct"}}) {
        std::vector<std::string> args = {"list", path, "--quiet"};
        args.insert(args.end(), order.begin(), order.end());
        const CliRun list = RunCommand(args);
        ASSERT_EQ(list.status, cli::ExitOk) << list.err;
        std::vector<std::string> lines = Lines(list.out);
        ASSERT_FALSE(lines.empty());
        lines.pop_back();
        EXPECT_EQ(lines.size(), order == std::vector<std::string>{"--distinct"} ? 4u : 5u);
        for (const std::string& line : lines) {
            EXPECT_NE(line.find("5-3:0.3,0.5,0.2,0.4,0.6"), std::string::npos) << line;
            EXPECT_NE(line.find("5-3:3.6,3.8,3.10,3.7,3.9"), std::string::npos) << line;
            EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 7) << line;
        }
    }

    const CliRun exported = RunCommand({"export", path, "-o", PathOf("copy.board")});
    ASSERT_EQ(exported.status, cli::ExitOk) << exported.err;
    EXPECT_EQ(FileContents(PathOf("copy.board")), TwoBarsFile);
    const CliRun draw = RunCommand({"draw", path, "1", "-o", PathOf("picture.svg")});
    EXPECT_EQ(draw.status, cli::ExitOk) << draw.err;
}

TEST_F(PieceSetCommands, ABrokenPlacementIsOneLineAndStatusTwo) {
    const std::string path = Write("broken.board", "tessalune board 2\nname: B\npieces: moniamonds\nboard:\n.\nab\n");
    const CliRun run = RunCommand({"count", path});
    EXPECT_EQ(run.status, cli::ExitUsage);
    EXPECT_EQ(run.err, "tessalune-cli: " + path + ":6: \"b\" places one piece more than the set has (1 piece)\n");
}

// A count past the range of 64 bits says so and fails (the diamond
// coverings of a hexagon of side 8 number about 5 * 10^21); the boards
// after it are counted all the same, on one thread or on several.
TEST_F(PieceSetCommands, ACountTooLargeToHoldIsRefused) {
    std::string drawing;
    for (int line = 0; line < 16; ++line) {
        const int fromMiddle = line < 8 ? 7 - line : line - 8;
        drawing += std::string(static_cast<std::size_t>(9 + fromMiddle), '.') +
                   std::string(static_cast<std::size_t>(31 - 2 * fromMiddle), 'X') + "\n";
    }
    const std::string path = Write("hexagon.board", "tessalune board 2\nname: hexagon 8\npieces: diamonds x64, "
                                                    "diamonds x64, diamonds x64\nboard:\n" + drawing);
    const std::string tooMany = "too many to count: more than 9223372036854775807 coverings";
    const std::string refused = "tessalune-cli: hexagon 8: more than 9223372036854775807 coverings: too many to count\n";
    const testing::CliRun run = testing::RunCommand({"count", path, "--quiet"});
    EXPECT_EQ(run.status, cli::ExitFailure);
    EXPECT_EQ(run.out, "hexagon 8               " + tooMany + "\n");
    EXPECT_EQ(run.err, refused);

    const std::string bar = Write("bar.board", "tessalune board 2\nname: bar\npieces: diamonds\nboard:\nXX\n");
    for (const char* threads : {"1", "2"}) {
        SCOPED_TRACE(threads);
        const testing::CliRun both =
            testing::RunCommand({"count", path, bar, "--distinct", "--quiet", "--threads", threads});
        EXPECT_EQ(both.status, cli::ExitFailure);
        const std::string lines = "hexagon 8  " + tooMany + "\nbar  1 covering, 1 distinct  ";
        EXPECT_EQ(both.out.substr(0, lines.size()), lines);
        EXPECT_EQ(both.err, refused);
    }
}

}  // namespace
}  // namespace tessalune
