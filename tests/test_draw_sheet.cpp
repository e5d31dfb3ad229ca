// "tessalune-cli draw BOARD --sheet": the coverings that list gives, drawn
// small side by side with their numbers, as SVG read back and as PNG; split
// among numbered files past a thousand; and what it refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/board_file.h"
#include "catalogue/board_list.h"
#include "cli.h"
#include "cli_run.h"
#include "file_contents.h"
#include "picture/board_sheet.h"
#include "picture/canvas.h"
#include "png_pixels.h"
#include "scratch_directory.h"

namespace tessalune {
namespace {

using testing::CliRun;
using testing::FileContents;
using testing::DecodePng;
using testing::RunCommand;

// A version-2 board with a few hundred coverings, in every order.
const char* const StripBoard =
    "tessalune board 2\nname: strip\npieces: triamonds x4, diamonds x3\nboard:\nXXXXXXXXX\nXXXXXXXXX\n";
// Cells enough for its pieces, in parts of 3 and 1: no covering.
const char* const SplitBoard = "tessalune board 2\nname: split\npieces: diamonds x2\nboard:\nXXX.X\n";

// The place in BuiltInBoards() and also the "0" given to draw as the board, so both must be
// changed together. It has coverings enough for a full sheet of a thousand and a second file.
constexpr int Onion = 0;  // 5885 coverings

// Two strips of 18 triangles in far corners of the largest drawing a board
// file may have: thousands of coverings, each in a picture mostly empty.
std::string CornersBoard() {
    // The pieces fill the strips exactly: 8 triamonds and 6 diamonds cover 24 + 12 = 36 triangles,
    // and the four rows of 9 have as many.
    std::string text = "tessalune board 2\nname: corners\npieces: triamonds x8, diamonds x6\nboard:\n";
    const std::string strip = "XXXXXXXXX\n";
    text.append(strip).append(strip);
    // Two lines of the strip stand above these empty ones and two below, so the drawing has
    // exactly as many lines as the limit allows.
    text.append(static_cast<std::size_t>(Version2Limits.Lines) - 4, '\n');
    // Leading dots push the 9 triangles to the right edge, so the line is exactly as wide as the
    // limit. The strip brings its own line end.
    const std::string far = std::string(static_cast<std::size_t>(Version2Limits.Columns) - 9, '.').append(strip);
    return text.append(far).append(far);
}

class DrawSheet : public testing::ScratchDirectoryTest {
protected:
    DrawSheet() : ScratchDirectoryTest("tessalune-sheet") {}
};

// Taken from a polygon's three corners. Middle and width are enough to compare two drawings of
// different scale, and they do not depend on the order in which the corners are written.
struct Triangle {
    double x = 0, y = 0;  // the middle, in the document's pixels
    int side = 0;         // its width
    Color fill = 0;
};

// One picture of a sheet: where its group moves it, its triangles in its
// own pixels, and its number with where it is written.
struct SheetEntry {
    // Added to a triangle's place or to the number's, these give the place on the whole sheet.
    // TrianglesOf does not add them, so a comparison with the sheet's pixels has to.
    int dx = 0, dy = 0;
    std::vector<Triangle> triangles;
    std::string number;
    int numberX = 0, numberY = 0;
};

struct SvgSheet {
    int width = 0, height = 0;
    std::vector<SheetEntry> entries;
};

// The triangles of the SVG text, in their order.
std::vector<Triangle> TrianglesOf(const std::string& svg) {
    std::vector<Triangle> triangles;
    const std::string start = "<polygon points=\"";
    for (std::size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at + 1)) {
        int c[6];
        unsigned fill = 0;
        // Seven values must be read: six whole coordinates and the colour. This ties the test to
        // the exact way the SVG is written, so a change of attribute order or a coordinate with a
        // decimal point fails here and does not pass unread.
        EXPECT_EQ(std::sscanf(svg.c_str() + at + start.size(), "%d,%d %d,%d %d,%d\" fill=\"#%6x\"", &c[0], &c[1], &c[2],
                              &c[3], &c[4], &c[5], &fill),
                  7);
        // The distance from the leftmost to the rightmost corner. For the corners 0,0 20,0 10,17
        // the side is 20 and the middle is at x 10 and y 5.67.
        const int side = std::max({c[0], c[2], c[4]}) - std::min({c[0], c[2], c[4]});
        triangles.push_back({(c[0] + c[2] + c[4]) / 3.0, (c[1] + c[3] + c[5]) / 3.0, side, fill});
    }
    return triangles;
}

SvgSheet ReadSheet(const std::string& svg) {
    SvgSheet sheet;
    EXPECT_EQ(std::sscanf(svg.c_str(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                       "width=\"%d\" height=\"%d\"",
                          &sheet.width, &sheet.height),
              2);
    // The closing tag and line end show that the document was written to its end.
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    const std::string start = "<g class=\"covering\" transform=\"translate(";
    for (std::size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at + 1)) {
        SheetEntry entry;
        EXPECT_EQ(std::sscanf(svg.c_str() + at + start.size(), "%d,%d)\">", &entry.dx, &entry.dy), 2);
        // Takes the first closing tag after the start, which is the right one as long as a
        // covering's group has no group inside it. If it had, the triangles and the number after
        // the inner one would be cut off.
        const std::size_t end = svg.find("</g>", at);
        const std::string group = svg.substr(at, end - at);
        entry.triangles = TrianglesOf(group);
        const std::size_t text = group.find("<text x=\"");
        // This function returns a value, so its checks are EXPECTs: a malformed group is reported
        // and the reading goes on.
        EXPECT_NE(text, std::string::npos);
        EXPECT_EQ(std::sscanf(group.c_str() + text, "<text x=\"%d\" y=\"%d\"", &entry.numberX, &entry.numberY), 2);
        // The number is the text between the end of the opening tag and the closing tag, so <text
        // x="60" y="118">12</text> gives "12".
        const std::size_t from = group.find('>', text) + 1;
        entry.number = group.substr(from, group.find("</text>", from) - from);
        sheet.entries.push_back(entry);
    }
    return sheet;
}

// The numbers 1 to count, as the sheet writes them.
std::vector<std::string> NumbersUpTo(int first, int last) {
    // Both ends are included: NumbersUpTo(1001, 1001) is the single entry "1001".
    std::vector<std::string> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(std::to_string(n));
    return numbers;
}

std::vector<std::string> NumbersOf(const SvgSheet& sheet) {
    std::vector<std::string> numbers;
    // Kept as text and in document order, so a comparison with NumbersUpTo also finds a doubled,
    // missing or misplaced number and one written in another form, such as "01".
    for (const SheetEntry& entry : sheet.entries) numbers.push_back(entry.number);
    return numbers;
}

// What "count BOARD --distinct" says: the coverings and the distinct ones.
std::pair<int, int> Counts(const std::string& board) {
    const CliRun run = RunCommand({"count", board, "--distinct", "--quiet"});
    EXPECT_EQ(run.status, cli::ExitOk) << run.err;
    // If the output cannot be read, these stay at -1. The callers' checks on the distinct count
    // then fail too, so a wrong value is not used as an expected one.
    int coverings = -1, distinct = -1;
    // The counts stand after the first double space. Starting there keeps digits in a board's name
    // or path from being read as a count, and the blank at the start of the format skips however
    // many spaces there are.
    const std::size_t at = run.out.find("  ");
    EXPECT_NE(at, std::string::npos) << run.out;
    EXPECT_EQ(std::sscanf(run.out.c_str() + at, " %d coverings, %d distinct", &coverings, &distinct), 2) << run.out;
    return {coverings, distinct};
}

// Standard output must be empty as well. A sheet's files are named there as they are written, so
// this also shows that the refusal came before the first of them.
void ExpectOneLineFailure(const CliRun& run, const std::string& problem) {
    EXPECT_EQ(run.status, cli::ExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("tessalune-cli: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(problem), std::string::npos) << run.err;
}

TEST_F(DrawSheet, HoldsEachListedCoveringOnceWithItsNumber) {
    const std::string strip = Write("strip.board", StripBoard);
    const auto [stripCoverings, stripDistinct] = Counts(strip);
    const auto [harmonicaCoverings, harmonicaDistinct] = Counts("harmonica");
    ASSERT_GT(stripDistinct, 1);
    // If these counts were equal, a sheet that ignored --distinct would pass the cases below. The
    // check keeps the cases telling, and the one for harmonica does the same.
    ASSERT_LT(stripDistinct, stripCoverings);
    ASSERT_LT(harmonicaDistinct, harmonicaCoverings);
    const struct {
        std::string board;
        std::vector<std::string> options;
        // With a limit this is the smaller of the limit and the number of coverings: 500 asked of
        // a board with 156 gives 156.
        int pictures;
    } cases[] = {
        {"Diamond shape", {"--limit", "12"}, 12},
        {"1", {}, 156},
        {"1", {"--limit", "500"}, 156},
        {"harmonica", {"--distinct"}, harmonicaDistinct},
        {strip, {}, stripCoverings},
        {strip, {"--distinct"}, stripDistinct},
        {strip, {"--order", "fast"}, stripCoverings},
        {strip, {"--random", "5", "--limit", "7"}, 7},
        {strip, {"--limit", "1"}, 1},
    };
    const std::string file = PathOf("sheet.svg");
    for (const auto& c : cases) {
        std::vector<std::string> args = {"draw", c.board, "--sheet", "-o", file};
        args.insert(args.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(::testing::PrintToString(args));
        const CliRun run = RunCommand(args);
        ASSERT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.out, file + "\n");
        EXPECT_EQ(run.err, "");
        const SvgSheet sheet = ReadSheet(FileContents(file));
        // The numbers count the places in the list that was asked for, not in the list of all
        // coverings. So --random 5 with a limit of 7 gives 1 to 7, in order and each once.
        EXPECT_EQ(NumbersOf(sheet), NumbersUpTo(1, c.pictures));
        for (const SheetEntry& entry : sheet.entries) ASSERT_FALSE(entry.triangles.empty());
        // One file for each sheet: the cases stay within a thousand pictures, so the name is used
        // as given and no numbered file may appear.
        EXPECT_EQ(Files(), (std::vector<std::string>{"sheet.svg", "strip.board"}));
    }
}

// A sheet's picture has the triangles, in the same colours and places (at
// its own scale), of the picture "draw" writes of the same covering.
TEST_F(DrawSheet, EachPictureIsThePictureDrawGivesItsCovering) {
    const std::string strip = Write("strip.board", StripBoard);
    const struct {
        std::vector<std::string> sheet;  // the sheet's arguments
        // One less than the covering number that draw takes, so picture 709 is covering 710. For
        // --random and --order fast it is 0, since draw gives the first covering of those orders.
        int index;                       // a picture on it, from 0
        std::vector<std::string> draw;   // draw of the same covering
    } cases[] = {
        {{"1", "--limit", "20"}, 0, {"1", "1"}},
        {{"1", "--limit", "20"}, 19, {"1", "20"}},
        {{"Hexagon"}, 709, {"Hexagon", "710"}},
        {{strip}, 40, {strip, "41"}},
        {{strip, "--random", "9", "--limit", "3"}, 0, {strip, "--random", "9"}},
        {{strip, "--order", "fast"}, 0, {strip, "--first"}},
    };
    const std::string sheetFile = PathOf("sheet.svg");
    const std::string drawFile = PathOf("one.svg");
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.sheet) + " against " + ::testing::PrintToString(c.draw));
        std::vector<std::string> sheetArgs = {"draw", "--sheet", "-o", sheetFile};
        // Placed right after "draw", so the board comes first and its options follow. The
        // arguments of the single picture are put together in the same way.
        sheetArgs.insert(sheetArgs.begin() + 1, c.sheet.begin(), c.sheet.end());
        ASSERT_EQ(RunCommand(sheetArgs).status, cli::ExitOk);
        std::vector<std::string> drawArgs = {"draw", "-o", drawFile};
        drawArgs.insert(drawArgs.begin() + 1, c.draw.begin(), c.draw.end());
        ASSERT_EQ(RunCommand(drawArgs).status, cli::ExitOk);

        const SvgSheet sheet = ReadSheet(FileContents(sheetFile));
        ASSERT_GT(sheet.entries.size(), static_cast<std::size_t>(c.index));
        const std::vector<Triangle>& small = sheet.entries[static_cast<std::size_t>(c.index)].triangles;
        const std::vector<Triangle> large = TrianglesOf(FileContents(drawFile));
        // The loop below pairs the triangles by position, so both documents must have the same
        // number of them, written in the same order.
        ASSERT_EQ(small.size(), large.size());
        // Each triangle as far from the first as in draw's picture, at the
        // sheet's scale, within the pixels' rounding.
        const double scale = static_cast<double>(small[0].side) / large[0].side;
        for (std::size_t i = 0; i < small.size(); ++i) {
            ASSERT_EQ(small[i].fill, large[i].fill) << "triangle " << i;
            // Measured from the first triangle, so the different margins of the two pictures
            // cancel out and only shape and scale are compared.
            ASSERT_NEAR(small[i].x - small[0].x, (large[i].x - large[0].x) * scale, 2.0) << "triangle " << i;
            ASSERT_NEAR(small[i].y - small[0].y, (large[i].y - large[0].y) * scale, 2.0) << "triangle " << i;
        }
        // Small, but large enough to tell each triangle.
        EXPECT_GE(small[0].side, 10);
    }
}

// The PNG sheet is the SVG sheet in pixels: the same size, each triangle's
// middle in its colour, and each number written under its picture.
TEST_F(DrawSheet, PngSheetShowsTheSvgSheetsTrianglesAndTheNumbers) {
    const std::string svgFile = PathOf("sheet.svg");
    // The ending in capitals must choose PNG too. It also keeps the two names apart, so both files
    // exist side by side for the comparison.
    const std::string pngFile = PathOf("sheet.PNG");
    for (const std::string& file : {svgFile, pngFile}) {
        const CliRun run = RunCommand({"draw", "Diamond shape", "--sheet", "--limit", "12", "-o", file});
        ASSERT_EQ(run.status, cli::ExitOk) << run.err;
        EXPECT_EQ(run.out, file + "\n");
    }
    const SvgSheet sheet = ReadSheet(FileContents(svgFile));
    ASSERT_EQ(sheet.entries.size(), 12u);
    int width = 0, height = 0;
    const std::vector<Color> pixels = DecodePng(FileContents(pngFile), width, height);
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(width, sheet.width);
    EXPECT_EQ(height, sheet.height);
    EXPECT_LT(width, height);  // a page standing up
    // Holds the pixels and the width by reference and does not check bounds, so the places asked
    // for must lie on the sheet. On a sheet 100 pixels wide, (3, 2) is element 203.
    const auto pixel = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; };

    // The black pixels of each number: in a band below its picture, centred
    // under where the SVG writes it.
    constexpr int NumberHeight = 14;
    std::vector<std::vector<std::pair<int, int>>> inks;
    for (const SheetEntry& entry : sheet.entries) {
        SCOPED_TRACE("picture " + entry.number);
        // The lowest middle of a triangle in this picture, in the sheet's pixels. The ink of the
        // number must lie clearly below it.
        double bottom = 0;
        for (const Triangle& t : entry.triangles) {
            // Moves the middle from the picture's own pixels to the sheet's. A middle is a mean of
            // three corners and may fall at a third of a pixel, so it is rounded to the nearest.
            ASSERT_EQ(pixel(static_cast<int>(std::lround(t.x)) + entry.dx, static_cast<int>(std::lround(t.y)) + entry.dy),
                      t.fill);
            bottom = std::max(bottom, t.y + entry.dy);
        }
        const int middle = entry.numberX + entry.dx;
        const int baseline = entry.numberY + entry.dy;
        std::vector<std::pair<int, int>> ink;
        long sumX = 0;
        // Looks at 18 rows above the baseline and 4 from it downwards, 80 columns wide around the
        // middle. That has room for the digits and some space to spare, so a number placed a
        // little off is still found and then judged by the checks below.
        for (int y = baseline - NumberHeight - 4; y < baseline + 4; ++y)
            for (int x = middle - 40; x < middle + 40; ++x)
                if (pixel(x, y) == 0x000000) {
                    EXPECT_GT(y, bottom + 4) << "ink among the triangles";
                    // Stored relative to the number's own place, so the same digit gives the same
                    // list wherever it stands on the sheet. The comparisons after the loop rest on
                    // that.
                    ink.push_back({x - middle, y - baseline});
                    sumX += x;
                }
        ASSERT_FALSE(ink.empty());
        // The mean column of the ink should be the middle. The 3 pixels leave room for digits that
        // are not symmetric, such as 1 or 7.
        EXPECT_NEAR(static_cast<double>(sumX) / static_cast<double>(ink.size()), middle, 3.0);
        inks.push_back(ink);
    }
    // 11 is 1 written twice, 10 is not 11; numbers of one digit differ.
    EXPECT_EQ(inks[10].size(), 2 * inks[0].size());
    EXPECT_NE(inks[9], inks[10]);
    for (std::size_t a = 0; a < 9; ++a)
        for (std::size_t b = a + 1; b < 9; ++b) EXPECT_NE(inks[a], inks[b]) << a + 1 << " and " << b + 1;
}

// A sheet of more than a thousand pictures goes to numbered files, a
// thousand each, named on standard output; a thousand fit on one.
TEST_F(DrawSheet, MoreThanAThousandPicturesGoToNumberedFiles) {
    const BoardDefinition& onion = BuiltInBoards()[Onion];
    for (const std::string ending : {".svg", ".png"}) {
        SCOPED_TRACE(ending);
        // The second round needs an empty directory, or the numbered SVG files of the first would
        // be in its list of files.
        TearDown();
        SetUp();
        const std::string file = PathOf("s" + ending);
        const CliRun whole = RunCommand({"draw", "0", "--sheet", "--limit", "1000", "-o", file});
        ASSERT_EQ(whole.status, cli::ExitOk) << whole.err;
        EXPECT_EQ(whole.out, file + "\n");
        EXPECT_EQ(Files(), std::vector<std::string>{"s" + ending});
        // Without this the file would still be there after the next run, and the list of files
        // could not show that a split sheet leaves the plain name unused.
        std::remove(file.c_str());

        // The smallest number of pictures that needs a second file, which then holds just one.
        const CliRun split = RunCommand({"draw", "0", "--sheet", "--limit", "1001", "-o", file});
        ASSERT_EQ(split.status, cli::ExitOk) << split.err;
        const std::string first = PathOf("s-1" + ending), second = PathOf("s-2" + ending);
        EXPECT_EQ(split.out, first + "\n" + second + "\n");
        EXPECT_EQ(Files(), (std::vector<std::string>{"s-1" + ending, "s-2" + ending}));
        if (ending == ".svg") {
            EXPECT_EQ(NumbersOf(ReadSheet(FileContents(first))), NumbersUpTo(1, 1000));
            // The numbering runs on across the files, so the second one starts at 1001 and not at
            // 1 again.
            EXPECT_EQ(NumbersOf(ReadSheet(FileContents(second))), NumbersUpTo(1001, 1001));
        } else {
            // A PNG has no numbers to read back as text, so its size is compared with the layout
            // for the same pictures instead.
            const struct {
                std::string path;
                std::size_t pictures;
                // The highest number written on that sheet, which the layout takes along with the
                // count of pictures. The second sheet has 1 picture, but its number is 1001.
                std::int64_t largest;
            } files[] = {{first, 1000, 1000}, {second, 1, 1001}};
            for (const auto& f : files) {
                int width = 0, height = 0;
                ASSERT_FALSE(DecodePng(FileContents(f.path), width, height).empty());
                const SheetLayout layout = SheetLayoutOf(onion, f.pictures, f.largest);
                EXPECT_EQ(width, layout.Width);
                EXPECT_EQ(height, layout.Height);
            }
        }
    }
}

// A PNG sheet of more pixels than a PNG sheet may have is refused with its
// size, before anything is written; the same sheet is written as SVG.
TEST_F(DrawSheet, ATooLargePngSheetIsRefusedAndTheSvgSheetWritten) {
    const std::string corners = Write("corners.board", CornersBoard());
    const BoardDefinition board = BoardFromFile(ParseBoardFile(CornersBoard()));
    const SheetLayout layout = SheetLayoutOf(board, 200, 200);
    // Makes sure that 200 pictures really are too many; otherwise the refusal below would be
    // tested on a sheet that fits. Width is widened to 64 bits before the multiplication, so the
    // product cannot overflow an int.
    ASSERT_GT(std::int64_t{layout.Width} * layout.Height, MostSheetPixels);
    // Built from the computed layout, so the test follows a change in the size of the pictures.
    // The text ends with the line break, which lets the check below make sure that nothing comes
    // after it.
    std::string problem = "a sheet of 200 pictures of \"corners\" would be ";
    problem.append(std::to_string(layout.Width))
        .append(" x ")
        .append(std::to_string(layout.Height))
        .append(" pixels, more than a PNG sheet may have (134217728): draw fewer with --limit, or write SVG\n");
    const CliRun refused = RunCommand({"draw", corners, "--sheet", "--limit", "200", "-o", PathOf("c.png")});
    ExpectOneLineFailure(refused, problem);
    EXPECT_TRUE(refused.err.ends_with(problem)) << refused.err;
    EXPECT_EQ(Files(), std::vector<std::string>{"corners.board"});

    const CliRun svg = RunCommand({"draw", corners, "--sheet", "--limit", "200", "-o", PathOf("c.svg")});
    ASSERT_EQ(svg.status, cli::ExitOk) << svg.err;
    const SvgSheet sheet = ReadSheet(FileContents(PathOf("c.svg")));
    // The SVG has the very size for which the PNG was refused, so the two formats share one layout
    // and the limit on pixels applies to the PNG alone.
    EXPECT_EQ(sheet.width, layout.Width);
    EXPECT_EQ(sheet.height, layout.Height);
    EXPECT_EQ(NumbersOf(sheet), NumbersUpTo(1, 200));
}

TEST_F(DrawSheet, RefusalsGiveOneLineStatusTwoAndNoFile) {
    const std::string strip = Write("strip.board", StripBoard);
    const std::string split = Write("split.board", SplitBoard);
    const std::string png = PathOf("s.png");
    const std::vector<std::string> before = Files();
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } calls[] = {
        {{"draw", "1", "--sheet", "3", "-o", png}, "--sheet draws the coverings of a list, not one: give no covering number"},
        {{"draw", "1", "3", "--sheet", "-o", png}, "give no covering number"},
        {{"draw", strip, "--sheet", "--first", "-o", png}, "--sheet draws the coverings of a list, not one: no --first"},
        {{"draw", "1", "--sheet"}, "needs the picture's file name"},
        {{"draw", "1", "--sheet", "-o", PathOf("s.jpg")}, "must end in .png or .svg, not \"" + PathOf("s.jpg") + "\""},
        {{"draw", "1", "--sheet", "-o", PathOf("s")}, "must end in .png or .svg"},
        {{"draw", "1", "--sheet", "-o", "-"}, "must end in .png or .svg, not \"-\""},
        {{"draw", "1", "--sheet", "-o", "/dev/null"}, "must end in .png or .svg, not \"/dev/null\""},
        {{"draw", "1", "--sheet=yes", "-o", png}, "option \"--sheet\" takes no value"},
        {{"draw", "1", "--sheet", "--sheet", "-o", png}, "option \"--sheet\" is given more than once"},
        {{"draw", "1", "--sheet", "--limit", "0", "-o", png}, "--limit must be a whole number of at least 1, not \"0\""},
        {{"draw", "1", "--sheet", "--limit", "many", "-o", png}, "--limit must be a whole number"},
        {{"draw", "1", "--sheet", "--order", "fast", "-o", png}, "--order fast and --random list boards of other pieces than hexiamonds"},
        {{"draw", "1", "--sheet", "--random", "4", "-o", png}, "--order fast and --random list boards of other pieces than hexiamonds"},
        {{"draw", strip, "--sheet", "--order", "sideways", "-o", png}, "--order is \"board\" or \"fast\", not \"sideways\""},
        {{"draw", strip, "--sheet", "--order", "fast", "--random", "1", "-o", png}, "--random is an order of its own"},
        {{"draw", strip, "--sheet", "--distinct", "--random", "1", "-o", png}, "--distinct lists in board order only"},
        {{"draw", strip, "--first", "--order", "fast", "-o", png}, "option \"--order\" chooses the coverings of a sheet"},
        {{"draw", split, "--sheet", "-o", png}, "\"split\" has no covering"},
        {{"draw", split, "--sheet", "--distinct", "-o", PathOf("s.svg")}, "\"split\" has no covering"},
        {{"draw", "Square", "--sheet", "-o", png}, "unknown board \"Square\""},
        {{"draw", "1", "--sheet", "--limit", "3", "-o", PathOf("no-such-dir/s.png")}, "No such file or directory"},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(::testing::PrintToString(call.args));
        ExpectOneLineFailure(RunCommand(call.args), call.problem);
        EXPECT_EQ(Files(), before);
    }
}

// A file that cannot be written after others were is reported; those
// written before it stay, and were named.
TEST_F(DrawSheet, AFailedWriteOfASplitSheetIsReported) {
    // With 1500 pictures the sheet takes two files, 1000 and 500. A directory already holds the
    // second name, so the first write succeeds and the second cannot.
    const std::string directory = PathOf("taken-2.svg");  // where the second file should go
    ASSERT_TRUE(std::filesystem::create_directory(directory));
    const CliRun run = RunCommand({"draw", "0", "--sheet", "--limit", "1500", "-o", PathOf("taken.svg")});
    EXPECT_EQ(run.status, cli::ExitUsage);
    // The first name has been printed and the second has not: a file is named once it is written.
    // Because standard output is not empty, ExpectOneLineFailure does not suit this case.
    EXPECT_EQ(run.out, PathOf("taken-1.svg") + "\n");
    EXPECT_NE(run.err.find("cannot write \"" + directory + "\": Is a directory"), std::string::npos) << run.err;
    // The first file must be complete and readable, not cut short or removed when the second one
    // fails.
    EXPECT_EQ(NumbersOf(ReadSheet(FileContents(PathOf("taken-1.svg")))), NumbersUpTo(1, 1000));
}

}  // namespace
}  // namespace tessalune
