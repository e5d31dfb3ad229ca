// "tessalune-cli draw": the picture of a covering as a PNG file, and what
// happens to the path it is written to.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/board_list.h"
#include "cli.h"
#include "cli_run.h"
#include "file_contents.h"
#include "png_pixels.h"
#include "scratch_directory.h"
#include "picture/board_drawing.h"
#include "picture/board_svg.h"
#include "reference_search.h"
#include "search/distinct_coverings.h"
#include "session/covering_picture.h"

namespace tessalune {
namespace {

namespace fs = std::filesystem;

// Runs "tessalune-cli draw" through RunCommand and compares what it leaves on disk, on its two
// output streams and in its exit status with what is expected. The picture tests build a
// BoardPicture by another route, draw it on a Canvas or as SVG, and compare that with the file the
// command wrote. The path tests prepare a file, link, device or FIFO, run the command on it, then
// look at its contents, its kind and the list of files in the scratch directory. That list, from
// Files(), is how a temporary file left behind would show. Some tests change the current directory
// or the umask, which belong to the whole process, and put them back.
constexpr int Diamond = 1;
constexpr int Hexagon = 5;
// An owner that is not root, so that a file given to it and then replaced by one of root's own can
// be told apart.
constexpr uid_t Nobody = 65534;

using testing::CliRun;
using testing::FileContents;
using testing::DecodePng;
using testing::RunCommand;

// The effective user is what the system goes by when it checks permissions. The tests ask because
// root is not stopped by file modes, may give files away and may make device nodes.
bool RunningAsRoot() { return geteuid() == 0; }

class DrawCommand : public testing::ScratchDirectoryTest {
protected:
    DrawCommand() : ScratchDirectoryTest("tessalune-draw") {}
};

std::vector<Color> ReadPng(const std::string& path, int& width, int& height) {
    return DecodePng(FileContents(path), width, height);
}

// Looks at the size and at whether the PNG decodes, not at which covering is drawn. The tests
// about paths use it to tell a whole picture from an old, empty or cut-off file.
bool IsPicture(const std::string& png) {
    int width = 0, height = 0;
    // The decoding has to come first: it sets width and height, and && evaluates from left to
    // right, so the comparisons see the decoded size and not the zeros.
    return !DecodePng(png, width, height).empty() && width == ImageWidth && height == ImageHeight;
}

std::vector<Color> PicturePixels(const BoardPicture& picture) {
    Canvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, picture);
    std::vector<Color> pixels;
    // Rows outside, columns inside, so pixel (x, y) lands at y * width + x. Decoded PNG files have
    // their pixels in the same order, which lets the two vectors be compared directly.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}

// The picture of a covering given as text, built here: each piece filled
// from its first cell, the fills in cell order (as the search places them).
BoardPicture PictureOfText(const BoardDefinition& board, const std::string& covering) {
    BoardPicture picture;
    picture.Width = board.Width;
    std::vector<int> seen;  // the pieces met so far
    std::size_t fills = 0;
    // Cells are numbered from 1 and the text from 0, so cell 1 is covering[0]. A '-' is skipped
    // but still uses up its cell number, which keeps the later cells in place.
    for (int cell = 1; cell <= static_cast<int>(covering.size()); ++cell) {
        const char c = covering[static_cast<std::size_t>(cell - 1)];
        if (c == '-') continue;
        const int piece = c - 'A' + 1;
        const GridPosition at = PositionOfCell(cell);
        // The order of the fills is that of first meeting, not of the piece letters: "CCA-B" gives
        // the fills of pieces 3, 1 and 2, at cells 1, 3 and 5.
        if (std::find(seen.begin(), seen.end(), piece) == seen.end()) {
            seen.push_back(piece);
            // The bound keeps a text with too many pieces from writing past the end of Fills.
            if (fills < picture.Fills.size()) picture.Fills[fills++] = at;
        }
        picture.Cells.push_back(
            {static_cast<std::int16_t>(at.Line), static_cast<std::int16_t>(at.X), static_cast<std::int16_t>(piece)});
    }
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value. A text that
    // lacks a piece fails here, and the picture is still returned.
    EXPECT_EQ(fills, static_cast<std::size_t>(PieceCount));
    return picture;
}

TEST_F(DrawCommand, WritesThePictureOfTheNthCovering) {
    const BoardDefinition& board = BuiltInBoards()[Diamond];
    // The expected coverings come from the tests' own reference search, so a wrong order or a
    // missing covering in the program shows as a different picture. The list starts at 0 and N at
    // 1, hence n - 1 below.
    const std::vector<std::string> coverings = testing::ReferenceCoverings(board);
    const std::string file = PathOf("d.png");
    // The first run has to replace this text and each later run the picture before it. The check
    // after the loop then shows that the replacing left no second file.
    std::ofstream(file) << "an older file, replaced";
    // The first covering, the one after it and the last: this board has 156.
    for (const long n : {1L, 2L, 156L}) {
        SCOPED_TRACE("covering " + std::to_string(n));
        const CliRun run = RunCommand({"draw", "Diamond shape", std::to_string(n), "-o", file});
        ASSERT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        int width = 0, height = 0;
        const std::vector<Color> pixels = ReadPng(file, width, height);
        EXPECT_EQ(width, ImageWidth);
        EXPECT_EQ(height, ImageHeight);
        // Compared inside EXPECT_TRUE, so a mismatch is reported without printing pixel values.
        EXPECT_TRUE(pixels == PicturePixels(PictureOfText(board, coverings[static_cast<std::size_t>(n - 1)])));
    }
    EXPECT_EQ(Files(), std::vector<std::string>{"d.png"});
}

// A name ending in ".svg" (in any case) gets the picture as SVG.
TEST_F(DrawCommand, WritesSvgWhenTheNameSaysSo) {
    const BoardDefinition& board = BuiltInBoards()[Diamond];
    for (const char* name : {"d.svg", "D.SVG"}) {
        const std::string file = PathOf(name);
        const CliRun run = RunCommand({"draw", "Diamond shape", "2", "-o", file});
        ASSERT_EQ(run.status, cli::ExitOk) << run.err;
        // The expected text is made by the library from the same covering number, so this checks
        // the choice of format and the bytes written. That number N means the right covering is
        // checked by the PNG test above.
        EXPECT_EQ(FileContents(file), BoardSvg(*CoveringPicture(board, 2).Picture, ImageWidth, ImageHeight));
    }
}

// With --distinct, N counts the distinct coverings as list --distinct lists
// them: of a board of the hexiamonds (every orientation, whatever its syms)
// and of a board of other pieces.
TEST_F(DrawCommand, DistinctDrawsTheNthDistinctCovering) {
    const std::string strip = PathOf("strip.board");
    std::ofstream(strip) << "tessalune board 2\nname: strip\npieces: pentiamonds x2\nboard:\nXXXXXXXXXXXXXXXXXXXXX\n"
                            ".XXXXXXXXXXXXXXXXXXX\n";
    const BoardDefinition pentas = BoardFromFile(ReadBoardFile(strip));
    std::vector<BoardPicture> expected;
    // The callback's result says whether to go on. Here it is true each time, so all the distinct
    // coverings are collected, in the order in which the command should count them.
    ForEachDistinctKindCovering(pentas, [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
        expected.push_back(PictureOfKindCovering(pentas, options, covering));
        return true;
    });
    // The cases below take expected[0] and expected[4], so the size must be settled first. It also
    // makes 5 the last distinct covering of the strip.
    ASSERT_EQ(expected.size(), 5u);
    BoardDefinition diamond = BuiltInBoards()[Diamond];
    // Changes a copy, so the built-in board that the command and the other tests use keeps its own
    // value.
    diamond.Syms = 0;
    std::vector<BoardPicture> diamonds;
    ForEachDistinctCovering(diamond, [&](const BoardDefinition& every, const Covering& covering) {
        diamonds.push_back(PictureOfCovering(every, covering));
        // Goes on after the first and second coverings and stops at the third, which is the one
        // the last case draws.
        return diamonds.size() < 3;
    });
    struct Case {
        std::string board;
        int number;
        // Refers to an element of expected or diamonds. Both vectors must outlive the loop and
        // must not grow once the cases are made, or the reference would dangle.
        const BoardPicture& picture;
    };
    for (const Case& test : {Case{strip, 1, expected[0]}, Case{strip, 5, expected[4]}, Case{"Diamond shape", 3, diamonds[2]}}) {
        SCOPED_TRACE(test.board + " " + std::to_string(test.number));
        const std::string file = PathOf("d.svg");
        const CliRun run = RunCommand({"draw", test.board, std::to_string(test.number), "--distinct", "-o", file});
        ASSERT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(FileContents(file), BoardSvg(test.picture, ImageWidth, ImageHeight));
    }
}

TEST_F(DrawCommand, CoveringZeroIsTheEmptyBoardOfTheFirstSetUp) {
    const std::string file = PathOf("empty.png");
    // Names the board by its number in the built-in list, 5 being Hexagon, and gives the file in
    // the joined form of the long option. The other successful calls use a board name or "1" with
    // "-o".
    const CliRun run = RunCommand({"draw", "5", "0", "--output=" + file});
    ASSERT_EQ(run.status, cli::ExitOk) << run.err;
    int width = 0, height = 0;
    const std::vector<Color> pixels = ReadPng(file, width, height);

    const BoardDefinition& board = BuiltInBoards()[Hexagon];
    BoardPicture picture;  // every fill from cell 0, as before the first search
    picture.Width = board.Width;
    std::fill(picture.Fills.begin(), picture.Fills.end(), PositionOfCell(0));
    // The pattern is walked with the same numbering as a covering's text: cell 1 is Pattern[0],
    // and a character other than 'X' still uses up a number. Each cell of the board is added with
    // piece 0, which stands for no piece.
    for (int cell = 1; cell <= static_cast<int>(board.Pattern.size()); ++cell)
        if (board.Pattern[static_cast<std::size_t>(cell - 1)] == 'X') {
            const GridPosition at = PositionOfCell(cell);
            picture.Cells.push_back({static_cast<std::int16_t>(at.Line), static_cast<std::int16_t>(at.X), 0});
        }
    EXPECT_TRUE(pixels == PicturePixels(picture));
    EXPECT_EQ(pixels.front(), 0x000000u);  // the area around the board is black
}

// Uses lstat, so a link is reported as a link and not as what it leads to; the S_ISLNK checks
// depend on that. If the path is missing the test fails and the mode is 0, which matches no kind
// of file.
mode_t Mode(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode;
}

struct BadDraw {
    std::vector<std::string> args;
    std::string problem;  // what the one-line message must name
};

// What a refused call must look like: the usage status, nothing on standard output, and a single
// line on standard error that starts with the program's name and contains problem.
void ExpectOneLineFailure(const CliRun& run, const std::string& problem) {
    EXPECT_EQ(run.status, cli::ExitUsage);
    EXPECT_EQ(run.out, "");
    // A backward search that may start no later than position 0 can match only there, so this
    // tests for a prefix.
    EXPECT_EQ(run.err.rfind("tessalune-cli: ", 0), 0u) << run.err;
    // Counts line ends, so a name with a line break in it has to be shown escaped. Otherwise
    // "Diamond\nshape" would split the message in two.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(problem), std::string::npos) << run.err;
}

// A board of one's own is drawn as the window shows it: laid out to fill the
// picture, piece by piece as the search places them.
TEST_F(DrawCommand, DrawsABoardFromAFile) {
    const std::string text =
        "tessalune board 1\nname: Hexagon 24\npieces: A B F H\nboard:\n..XXXXX\n.XXXXXXX\n.XXXXXXX\n..XXXXX\n";
    const std::string board = PathOf("hexagon.board");
    std::ofstream(board) << text;
    const std::string file = PathOf("h.png");
    // The empty board, the first covering and the last. The call after the loop asks for the one
    // after the last, 13, and must be refused with the count of 12.
    for (const long n : {0L, 1L, 12L}) {
        SCOPED_TRACE("covering " + std::to_string(n));
        const CliRun run = RunCommand({"draw", board, std::to_string(n), "-o", file});
        ASSERT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.out, "");
        int width = 0, height = 0;
        const std::vector<Color> pixels = ReadPng(file, width, height);
        // Parses the same text in memory, so the command's picture, which went through the file,
        // is compared with one that did not.
        const CoveringPictureResult expected = CoveringPicture(BoardFromFile(ParseBoardFile(text)), n);
        ASSERT_TRUE(expected.Picture);
        EXPECT_TRUE(pixels == PicturePixels(*expected.Picture));
    }
    ExpectOneLineFailure(RunCommand({"draw", board, "13", "-o", file}),
                         "there is no covering 13: \"Hexagon 24\" has 12 coverings");
}

TEST_F(DrawCommand, BadCallsGiveOneLineStatusTwoAndLeaveNoFile) {
    const std::string file = PathOf("out.png");
    const std::string directory = PathOf("taken.png");  // a directory where the picture should go
    fs::create_directory(directory);
    const std::string loop = PathOf("loop.png");  // a link that leads to itself
    fs::create_symlink("loop.png", loop);
    const std::string plain = PathOf("plain.png");
    std::ofstream(plain) << "keep me";
    const std::string astray = PathOf("astray.png");  // a link into a folder that does not exist
    fs::create_symlink("no-such-dir/astray.png", astray);
    // As root the file system itself refuses: /proc takes no new files.
    const std::string procProblem = RunningAsRoot() ? "cannot write \"/proc/picture.png\": no new file can be made in \"/proc\""
                                                    : "cannot write \"/proc/picture.png\": Permission denied";
    const BadDraw calls[] = {
        {{"draw"}, "missing its board"},
        {{"draw", "1"}, "missing an argument: the covering number"},
        {{"draw", "Square", "1", "-o", file}, "unknown board \"Square\""},
        {{"draw", "Diamond\nshape", "1", "-o", file}, "unknown board \"Diamond\\nshape\""},
        {{"draw", "1", "first", "-o", file}, "the covering number must be a whole number"},
        {{"draw", "1", "1.5", "-o", file}, "the covering number must be a whole number"},
        {{"draw", "1", "-1", "-o", file}, "the covering number must be a whole number of at least 0, not \"-1\""},
        {{"draw", "1", "99999999999999999999", "-o", file}, "the covering number is too large"},
        {{"draw", "1", "1"}, "needs the picture's file name"},
        {{"draw", "1", "1", "-o"}, "option \"-o\" needs a value"},
        {{"draw", "1", "1", "--output"}, "option \"--output\" needs a value"},
        {{"draw", "1", "1", "-o", ""}, "needs a file name"},
        {{"draw", "1", "1", "-o", file, "--output", file}, "option \"-o,--output\" is given more than once"},
        {{"draw", "1", "1", "--limit", "2", "-o", file}, "option \"--limit\" chooses the coverings of a sheet"},
        {{"draw", "1", "1", "--threads", "2", "-o", file}, "unknown option \"--threads\" for \"draw\""},
        {{"draw", "1", "157", "--distinct", "-o", file}, "there is no distinct covering 157: \"Diamond shape\" has 156 distinct coverings"},
        {{"draw", "1", "0", "--distinct", "-o", file}, "the covering number must be a whole number of at least 1, not \"0\""},
        {{"draw", "1", "--first", "--distinct", "-o", file}, "--distinct draws the distinct covering of the number given"},
        {{"draw", "1", "1", "2", "-o", file}, "unexpected argument \"2\" for \"draw\""},
        {{"draw", "harmonica", "975", "-o", file}, "there is no covering 975: \"harmonica\" has 974 coverings"},
        {{"draw", "1", "9223372036854775807", "-o", file}, "\"Diamond shape\" has 156 coverings"},
        {{"draw", "1", "1", "-o", PathOf("no-such-dir/out.png")}, "No such file or directory"},
        {{"draw", "1", "1", "-o", PathOf("no-such\ndir/out.png")}, "no-such\\ndir/out.png\": No such file or directory"},
        {{"draw", "1", "1", "-o", plain + "/out.png"}, "Not a directory"},
        {{"draw", "1", "1", "-o", plain + "/"}, "Not a directory"},
        {{"draw", "1", "0", "-o", directory}, "cannot write \"" + directory + "\": Is a directory"},
        {{"draw", "1", "0", "-o", directory + "/"}, "cannot write \"" + directory + "/\": Is a directory"},
        {{"draw", "1", "0", "-o", PathOf("new.png/")}, "No such file or directory"},
        {{"draw", "1", "0", "-o", PathOf("new/")}, "must end in .png or .svg"},
        {{"draw", "1", "1", "-o", PathOf("picture.jpg")}, "must end in .png or .svg, not \"" + PathOf("picture.jpg") + "\""},
        {{"draw", "1", "1", "-o", PathOf("picture")}, "must end in .png or .svg"},
        {{"draw", "1", "1", "-o", "/proc/version"}, "must end in .png or .svg"},
        {{"draw", "1", "0", "-o", loop}, "Too many levels of symbolic links"},
        {{"draw", "1", "0", "-o", astray},
         "cannot write \"" + astray + "\": it links to \"" + PathOf("no-such-dir/astray.png") +
             "\", in a folder that does not exist"},
        {{"draw", "1", "0", "-o", "/proc/picture.png"}, procProblem},
    };
    for (const BadDraw& call : calls) {
        SCOPED_TRACE(::testing::PrintToString(call.args));
        ExpectOneLineFailure(RunCommand(call.args), call.problem);
        EXPECT_EQ(Files(), (std::vector<std::string>{"astray.png", "loop.png", "plain.png", "taken.png"}));
        EXPECT_EQ(FileContents(plain), "keep me");
    }
}

// Files the user may not write; the system lets root write them all.
TEST_F(DrawCommand, RefusesFilesTheUserMayNotWriteAndLeavesThemAsTheyWere) {
    if (RunningAsRoot()) GTEST_SKIP() << "root may write any file, so there is nothing to refuse";
    const std::string readOnly = PathOf("read-only.png");
    std::ofstream(readOnly) << "keep me";
    // The directory stays writable, so a new file could still be renamed over this one. The
    // refusal therefore has to come from looking at the permissions of the file itself.
    fs::permissions(readOnly, fs::perms::owner_read);
    const std::string lockedDir = PathOf("locked");
    const std::string inLockedDir = PathOf("locked/writable.png");
    fs::create_directory(lockedDir);
    std::ofstream(inLockedDir) << "keep me";
    // Must come after the file inside is made. Read and execute still let the test list the
    // directory and read the file, but no new name can be added. The file in it is writable, yet
    // the call is refused because the picture is first written to a new file beside it.
    fs::permissions(lockedDir, fs::perms::owner_read | fs::perms::owner_exec);
    const BadDraw calls[] = {
        {{"draw", "1", "1", "-o", readOnly}, "cannot write \"" + readOnly + "\": Permission denied"},
        {{"draw", "1", "1", "-o", inLockedDir}, "cannot make a new file in \"" + lockedDir + "\": Permission denied"},
        {{"draw", "1", "1", "-o", PathOf("locked/new.png")}, "Permission denied"},
    };
    for (const BadDraw& call : calls) {
        SCOPED_TRACE(::testing::PrintToString(call.args));
        ExpectOneLineFailure(RunCommand(call.args), call.problem);
        EXPECT_EQ(FileContents(readOnly), "keep me");
        EXPECT_EQ(FileContents(inLockedDir), "keep me");
        EXPECT_EQ(Files(), (std::vector<std::string>{"locked", "locked/writable.png", "read-only.png"}));
    }
}

// A path whose kind the write must keep: prepare makes it and returns the
// path to give "-o"; check looks at what the write left; made is the file
// the write adds to the directory, if any.
struct OutputPath {
    const char* what;
    std::function<std::string(const DrawCommand&)> prepare;
    std::function<void(const DrawCommand&)> check;
    // Relative to the scratch directory, as Files() lists it. It is empty when the write replaces
    // a file that was already there.
    std::string made;
};

TEST_F(DrawCommand, AWriteKeepsTheKindOfThingThePathIs) {
    // A temporary file named after this one may add at most 15 characters before the system
    // refuses the name as too long.
    const std::string longName = std::string(236, 'n') + ".png";  // 240 characters: near the limit of 255
    const OutputPath paths[] = {
        {"a new file", [](const DrawCommand& t) { return t.PathOf("new.png"); },
         [](const DrawCommand& t) {
             EXPECT_TRUE(IsPicture(FileContents(t.PathOf("new.png"))));
             // The mask 07777 drops the bits for the kind of file that st_mode also holds. With
             // the umask of 027 set below, 0666 loses the group's write bit and all the bits of
             // others, which leaves 0640.
             EXPECT_EQ(Mode(t.PathOf("new.png")) & 07777, 0640u);  // 0666 less the umask
         },
         "new.png"},
        {"a long name", [&](const DrawCommand& t) { return t.PathOf(longName); },
         [&](const DrawCommand& t) { EXPECT_TRUE(IsPicture(FileContents(t.PathOf(longName)))); }, longName},
        {"a relative path", [](const DrawCommand& t) {
             fs::current_path(t.PathOf(""));
             return std::string("here.png");
         },
         [](const DrawCommand& t) { EXPECT_TRUE(IsPicture(FileContents(t.PathOf("here.png")))); }, "here.png"},
        {"a file whose permissions (and owner, for root) stay",
         [](const DrawCommand& t) {
             const std::string file = t.PathOf("kept.png");
             std::ofstream(file) << "old";
             // Under the umask of 027 a new file would get 0640, so finding 0604 afterwards shows
             // that the old mode was carried over.
             EXPECT_EQ(chmod(file.c_str(), 0604), 0);
             if (RunningAsRoot()) {
                 EXPECT_EQ(chown(file.c_str(), Nobody, Nobody), 0);
             }
             return file;
         },
         [](const DrawCommand& t) {
             const std::string file = t.PathOf("kept.png");
             EXPECT_TRUE(IsPicture(FileContents(file)));
             EXPECT_EQ(Mode(file) & 07777, 0604u);
             struct stat status {};
             // An ASSERT in a lambda leaves only that lambda, so the loop still goes on to put
             // back the current directory and the umask.
             ASSERT_EQ(stat(file.c_str(), &status), 0);
             if (RunningAsRoot()) {
                 EXPECT_EQ(status.st_uid, Nobody);
                 EXPECT_EQ(status.st_gid, Nobody);
             }
         },
         ""},
        {"a link to a file",
         [](const DrawCommand& t) {
             std::ofstream(t.PathOf("target.png")) << "old";
             fs::create_symlink("target.png", t.PathOf("link.png"));
             return t.PathOf("link.png");
         },
         [](const DrawCommand& t) {
             EXPECT_TRUE(S_ISLNK(Mode(t.PathOf("link.png"))));
             EXPECT_EQ(fs::read_symlink(t.PathOf("link.png")), "target.png");
             EXPECT_TRUE(IsPicture(FileContents(t.PathOf("target.png"))));
         },
         ""},
        {"a link to a link to a file in another directory",
         [](const DrawCommand& t) {
             fs::create_directory(t.PathOf("sub"));
             std::ofstream(t.PathOf("sub/target.png")) << "old";
             // The second link is resolved from sub, where it lies. A write that resolved it from
             // the scratch directory would make target.png there, and the list of files would show
             // it.
             fs::create_symlink("target.png", t.PathOf("sub/inner.png"));
             fs::create_symlink("sub/inner.png", t.PathOf("outer.png"));
             return t.PathOf("outer.png");
         },
         [](const DrawCommand& t) {
             EXPECT_TRUE(S_ISLNK(Mode(t.PathOf("outer.png"))));
             EXPECT_TRUE(S_ISLNK(Mode(t.PathOf("sub/inner.png"))));
             EXPECT_TRUE(IsPicture(FileContents(t.PathOf("sub/target.png"))));
         },
         ""},
        {"a dangling link",
         [](const DrawCommand& t) {
             // The file it leads to does not exist yet. The write must create that file and leave
             // the link alone, so created.png is the one new name.
             fs::create_symlink("created.png", t.PathOf("dangling.png"));
             return t.PathOf("dangling.png");
         },
         [](const DrawCommand& t) {
             EXPECT_TRUE(S_ISLNK(Mode(t.PathOf("dangling.png"))));
             EXPECT_TRUE(S_ISREG(Mode(t.PathOf("created.png"))));
             EXPECT_TRUE(IsPicture(FileContents(t.PathOf("created.png"))));
         },
         "created.png"},
    };
    const fs::path startDir = fs::current_path();
    // The umask belongs to the whole process. It is set before any path is prepared, so the mode
    // of a new file is known, and set back after the loop.
    const mode_t oldMask = umask(027);
    for (const OutputPath& path : paths) {
        SCOPED_TRACE(path.what);
        // Gives each case an empty directory of its own, so the files of one case cannot appear in
        // the list of the next.
        TearDown();
        SetUp();
        const std::string output = path.prepare(*this);
        const std::vector<std::string> before = Files();
        const CliRun run = RunCommand({"draw", "1", "1", "-o", output});
        // EXPECT and not ASSERT: leaving the test here would skip the lines that put back the
        // current directory and the umask, and later tests would run with the changed ones.
        EXPECT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        path.check(*this);
        std::vector<std::string> expected = before;  // and no temporary file left behind
        if (!path.made.empty()) expected.push_back(path.made);
        // The made file is added at the end but may belong earlier: "created.png" comes before
        // "dangling.png". The comparison with Files() depends on the order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Files(), expected);
        // Has to happen before the next TearDown, since the case with the relative path has moved
        // into the directory that is about to be removed.
        fs::current_path(startDir);
    }
    umask(oldMask);
}

// Devices take the bytes as they are and stay devices. As root the test
// writes to nodes of its own for /dev/null and /dev/full, so that a faulty
// write can replace nothing but those.
TEST_F(DrawCommand, DevicesAreWrittenDirectlyAndStayDevices) {
    std::string null = "/dev/null";
    std::string full = "/dev/full";
    if (RunningAsRoot()) {
        null = PathOf("null");
        full = PathOf("full");
        // Making nodes can be refused even to root, for example in a container. The || stops at
        // the first failure, so errno still belongs to that call when the message is built.
        if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 || mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            GTEST_SKIP() << "no device nodes of our own can be made here: " << std::strerror(errno);
    }
    const std::string link = PathOf("null.png");
    fs::create_symlink(null, link);
    // Taken once all nodes and the link exist. The same list must hold after each case, so neither
    // a temporary file nor a missing node goes unnoticed.
    const std::vector<std::string> files = Files();
    const struct {
        std::string output;
        std::string device;
        std::string problem;  // none when the write succeeds
    } cases[] = {
        {null, null, ""},
        {link, null, ""},
        {full, full, "cannot write \"" + full + "\": No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const CliRun run = RunCommand({"draw", "1", "1", "-o", c.output});
        if (c.problem.empty()) {
            EXPECT_EQ(run.status, cli::ExitOk) << run.err;
            EXPECT_EQ(run.err, "");
        } else {
            ExpectOneLineFailure(run, c.problem);
        }
        // Looks at the device and not at the link. A write that put an ordinary file in the
        // device's place would fail here even though the command itself succeeded.
        EXPECT_TRUE(S_ISCHR(Mode(c.device)));
        EXPECT_TRUE(S_ISLNK(Mode(link)));
        EXPECT_EQ(Files(), files);
    }
}

TEST_F(DrawCommand, AFifoIsWrittenDirectly) {
    const std::string fifo = PathOf("pipe.png");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Holds on to the FIFO itself, whatever becomes of its name, so that it
    // can be opened again below.
    const int keeper = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Opening a FIFO for reading without blocking returns at once, with or without a writer. While
    // this descriptor is open the FIFO has a reader, so the non-blocking opens for writing below
    // do not fail for want of one.
    ASSERT_GE(keeper, 0);
    std::string received;
    std::atomic<bool> done = false;
    std::thread reader([&] {
        const int fd = open(fifo.c_str(), O_RDONLY | O_CLOEXEC);  // waits for a writer
        char buffer[4096];
        // A read of 0 means that the last writer has closed the FIFO, which ends the loop. An
        // interrupted read is tried again, and another error ends it with what has come so far.
        for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            received.append(buffer, static_cast<std::size_t>(n));
        }
        if (fd >= 0) close(fd);
        // Set last, so the loop that waits for it goes on offering a writer until the reader needs
        // none.
        done = true;
    });
    const CliRun run = RunCommand({"draw", "1", "1", "-o", fifo});
    // A writer of our own lets the reader finish, also when the program
    // wrote before the reader came or never opened the FIFO at all.
    const std::string sameFifo = "/proc/self/fd/" + std::to_string(keeper);
    // Repeated because a single open could come and go before the reader starts to wait. Each
    // round lets a waiting open return, and each close lets a waiting read see the end. The path
    // through the descriptor reaches the FIFO even if its name now belongs to another file.
    while (!done) {
        const int fd = open(sameFifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) close(fd);
        std::this_thread::yield();
    }
    // received is filled by the other thread, so it may be looked at only after this.
    reader.join();
    close(keeper);
    EXPECT_EQ(run.status, cli::ExitOk) << run.err;
    EXPECT_TRUE(IsPicture(received));
    // The bytes arriving is not enough: the name must still be that of the FIFO, not of an
    // ordinary file put in its place.
    EXPECT_TRUE(S_ISFIFO(Mode(fifo)));
    EXPECT_EQ(Files(), std::vector<std::string>{"pipe.png"});
}

}  // namespace
}  // namespace tessalune
