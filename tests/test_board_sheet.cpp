// The layout of a sheet of pictures: cells that hold the whole board and its
// number, side by side without overlap, in about the shape of a page; the
// sheet as a file, and the names of the files a sheet is split among.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/board_file.h"
#include "catalogue/board_list.h"
#include "picture/board_drawing.h"
#include "picture/board_sheet.h"
#include "picture/digit_glyphs.h"
#include "png_pixels.h"
#include "session/covering_picture.h"

namespace tessalune {
namespace {

// Built-in boards, and boards from files laid out by their size: a wide
// strip and a tall one.
std::vector<BoardDefinition> Boards() {
    std::vector<BoardDefinition> boards(BuiltInBoards().begin(), BuiltInBoards().end());
    boards.push_back(BoardFromFile(ParseBoardFile(
        "tessalune board 2\nname: strip\npieces: triamonds x4, diamonds x3\nboard:\nXXXXXXXXX\nXXXXXXXXX\n")));
    std::string tall = "tessalune board 2\nname: tower\npieces: diamonds x12\nboard:\n";
    for (int line = 0; line < 12; ++line) tall += line % 2 == 0 ? "XX\n" : ".XX\n";
    boards.push_back(BoardFromFile(ParseBoardFile(tall)));
    return boards;
}

// Every pixel the board's empty picture paints other than white, drawn as
// the sheet draws its pictures, lies in the box; the box lies in the drawing.
void ExpectBoxHoldsTheBoard(const BoardDefinition& board, const SheetLayout& layout) {
    ASSERT_GE(layout.BoxLeft, 0);
    ASSERT_GE(layout.BoxTop, 0);
    ASSERT_LE(layout.BoxLeft + layout.BoxWidth, layout.DrawWidth);
    ASSERT_LE(layout.BoxTop + layout.BoxHeight, layout.DrawHeight);
    Canvas canvas(layout.DrawWidth, layout.DrawHeight + 20);  // room below, to see nothing lies there
    BoardPicture picture = PictureOfBoard(board, layout.Picture);
    picture.Fills.clear();
    DrawBoard(canvas, picture);
    int painted = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != 0xFFFFFF) {
                ++painted;
                ASSERT_TRUE(x >= layout.BoxLeft && x < layout.BoxLeft + layout.BoxWidth && y >= layout.BoxTop &&
                            y < layout.BoxTop + layout.BoxHeight)
                    << "(" << x << ", " << y << ") is outside the box";
            }
    EXPECT_GT(painted, 0);
}

TEST(BoardSheet, CellsHoldTheBoardAndItsNumberApartAndOnTheSheet) {
    for (const BoardDefinition& board : Boards()) {
        for (const std::size_t count : {1u, 2u, 3u, 12u, 156u, 1000u}) {
            SCOPED_TRACE(board.Name + ", " + std::to_string(count) + " pictures");
            const auto largest = static_cast<std::int64_t>(count) + 99999;
            const SheetLayout layout = SheetLayoutOf(board, count, largest);
            EXPECT_GE(BoardScale(layout.DrawWidth, layout.Picture.Width).B, 10);
            if (count == 1) ExpectBoxHoldsTheBoard(board, layout);
            EXPECT_LE(layout.Columns, static_cast<int>(count));
            EXPECT_EQ(layout.Rows, (static_cast<int>(count) + layout.Columns - 1) / layout.Columns);
            EXPECT_GE(layout.CellWidth, NumberWidth(static_cast<std::uint64_t>(largest), SheetNumberScale));
            // Each box and number inside the sheet, clear of the next cell's.
            for (std::size_t i = 0; i < count; ++i) {
                const Point box = SheetBoxCorner(layout, i);
                const Point number = SheetNumberCorner(layout, i, largest);
                ASSERT_GE(box.X, 0);
                ASSERT_GE(number.X, 0);
                ASSERT_LE(box.X + layout.BoxWidth, layout.Width);
                ASSERT_LE(number.X + NumberWidth(static_cast<std::uint64_t>(largest), SheetNumberScale), layout.Width);
                ASSERT_GE(number.Y, box.Y + layout.BoxHeight);
                ASSERT_LE(number.Y + GlyphHeight * SheetNumberScale, layout.Height);
                if (i + 1 < count && (i + 1) % static_cast<std::size_t>(layout.Columns) != 0) {
                    const Point next = SheetBoxCorner(layout, i + 1);
                    ASSERT_GT(next.X, box.X + layout.BoxWidth);
                    ASSERT_GT(next.X, number.X + NumberWidth(static_cast<std::uint64_t>(largest), SheetNumberScale));
                }
                if (i + static_cast<std::size_t>(layout.Columns) < count) {
                    const Point below = SheetBoxCorner(layout, i + static_cast<std::size_t>(layout.Columns));
                    ASSERT_GT(below.Y, number.Y + GlyphHeight * SheetNumberScale);
                }
            }
            // A page's shape, once there are pictures enough to make one.
            if (count >= 156) {
                const double tall = static_cast<double>(layout.Height) / layout.Width;
                EXPECT_GT(tall, 1.1);
                EXPECT_LT(tall, 1.8);
            }
        }
    }
}

// One picture makes a sheet of one cell; a few of a wide board stand one
// below the other, since a page is taller than wide.
TEST(BoardSheet, FewPicturesOfAWideBoardStandInOneColumn) {
    const BoardDefinition strip = Boards()[BuiltInBoards().Size()];
    EXPECT_EQ(SheetLayoutOf(strip, 1, 1).Columns, 1);
    EXPECT_EQ(SheetLayoutOf(strip, 3, 3).Columns, 1);
    EXPECT_EQ(SheetLayoutOf(strip, 3, 3).Rows, 3);
}

// The first count coverings of the board, as a sheet numbers them.
std::vector<SheetPicture> FirstPictures(const BoardDefinition& board, int count) {
    std::vector<SheetPicture> pictures;
    for (int number = 1; number <= count; ++number)
        pictures.push_back({number, *CoveringPicture(board, number).Picture});
    return pictures;
}

// The file of a sheet is the SVG text, or the PNG of the canvas DrawSheet paints.
TEST(BoardSheet, FileBytesAreTheSvgTextOrThePaintedSheetAsPng) {
    for (const int board : {1, 4}) {
        const BoardDefinition& definition = BuiltInBoards()[board];
        for (const int count : {1, 7}) {
            SCOPED_TRACE(definition.Name + ", " + std::to_string(count) + " pictures");
            const std::vector<SheetPicture> pictures = FirstPictures(definition, count);
            const SheetLayout layout = SheetLayoutOf(definition, pictures.size(), count);

            const std::vector<unsigned char> svg = SheetBytes(definition, pictures, PictureFormat::Svg);
            EXPECT_EQ(std::string(svg.begin(), svg.end()), SheetSvg(layout, pictures));

            Canvas canvas(layout.Width, layout.Height);
            DrawSheet(canvas, layout, pictures);
            std::vector<Color> painted;
            for (int y = 0; y < canvas.Height(); ++y)
                for (int x = 0; x < canvas.Width(); ++x) painted.push_back(canvas.Pixel(x, y));
            const std::vector<unsigned char> png = SheetBytes(definition, pictures, PictureFormat::Png);
            int width = 0, height = 0;
            EXPECT_EQ(testing::DecodePng(std::string(png.begin(), png.end()), width, height), painted);
            EXPECT_EQ(width, layout.Width);
            EXPECT_EQ(height, layout.Height);
        }
    }
}

// A board whose few cells lie in two far corners of the largest drawing a
// board file may have: a large box round each picture, and so a large sheet.
BoardDefinition FarCornersBoard() {
    std::string text = "tessalune board 2\nname: corners\npieces: diamonds x4\nboard:\nXXXX\n";
    for (int line = 1; line + 1 < Version2Limits.Lines; ++line) text += "\n";
    text += std::string(static_cast<std::size_t>(Version2Limits.Columns) - 4, '.') + "XXXX\n";
    return BoardFromFile(ParseBoardFile(text));
}

// A PNG sheet of more pixels than MostSheetPixels is refused with the
// layout's size; as SVG, or with fewer pictures, the same sheet is given.
TEST(BoardSheet, APngSheetOfTooManyPixelsIsRefusedWithItsSize) {
    const BoardDefinition board = FarCornersBoard();
    const BoardPicture picture = PictureOfBoard(board, LayoutOf(board));
    std::vector<SheetPicture> pictures;
    for (int number = 1; number <= static_cast<int>(MostSheetPictures); ++number) pictures.push_back({number, picture});
    const SheetLayout layout = SheetLayoutOf(board, pictures.size(), pictures.back().Number);
    ASSERT_GT(std::int64_t{layout.Width} * layout.Height, MostSheetPixels);
    try {
        SheetBytes(board, pictures, PictureFormat::Png);
        ADD_FAILURE() << "no SheetTooLarge";
    } catch (const SheetTooLarge& large) {
        EXPECT_EQ(large.Width(), layout.Width);
        EXPECT_EQ(large.Height(), layout.Height);
        std::string said = "a PNG sheet of ";
        said.append(std::to_string(layout.Width))
            .append(" x ")
            .append(std::to_string(layout.Height))
            .append(" pixels has more than ")
            .append(std::to_string(MostSheetPixels));
        EXPECT_EQ(large.what(), said);
    }
    EXPECT_FALSE(SheetBytes(board, std::span(pictures).first(2), PictureFormat::Svg).empty());
    EXPECT_FALSE(SheetBytes(board, std::span(pictures).first(2), PictureFormat::Png).empty());
}

TEST(BoardSheet, NumberedNamesPutTheNumberBeforeTheEnding) {
    const struct {
        std::string path;
        int number;
        std::string name;
    } cases[] = {
        {"/a/b/Diamond sheet.png", 2, "/a/b/Diamond sheet-2.png"},
        {"/a/x.y.SVG", 10, "/a/x.y-10.SVG"},
        {"s.png", 1, "s-1.png"},
        {"dir.svg/t.Png", 3, "dir.svg/t-3.Png"},
        {"/a/.svg", 4, "/a/-4.svg"},
        {"u.png/", 5, "u-5.png/"},
        {"v.svg//", 6, "v-6.svg//"},
        {"sheet", 7, "sheet-7"},
        {"w.jpg/", 8, "w.jpg-8/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(NumberedSheetName(c.path, c.number), c.name);
    }
}

}  // namespace
}  // namespace tessalune
