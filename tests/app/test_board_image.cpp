// The board picture of the main window, on its own.

#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <algorithm>
#include <vector>

#include "board_image.h"
#include "board_texts.h"
#include "canvas_image.h"
#include "catalogue/board_list.h"
#include "covering_drawings.h"
#include "session/covering_picture.h"

namespace tessalune::testing {
namespace {

constexpr int Diamond = 1;

BoardPicture PictureOfCovering(int board, std::int64_t number) {
    const CoveringPictureResult found = CoveringPicture(BuiltInBoards()[board], number);
    EXPECT_TRUE(found.Picture.has_value());
    return found.Picture.value_or(BoardPicture{});
}

// Read before it was ever painted, the picture is the board as it was when
// drawn, whatever the picture given holds by then.
TEST(BoardImage, PictureIsTheBoardAsDrawnEvenBeforeAnyPaint) {
    BoardImage image;
    EXPECT_FALSE(image.HasPicture());
    EXPECT_TRUE(image.Picture().isNull());

    BoardPicture picture = PictureOfCovering(Diamond, 1);
    image.Draw(picture);
    for (PictureCell& cell : picture.Cells) cell.Value = FreeCell;
    EXPECT_TRUE(image.HasPicture());
    EXPECT_EQ(image.Picture(), ImageOf(CoveringDrawing(Diamond, 1)));
}

// Of pictures drawn one after another, the last one shows, on screen and
// when read; one read or painted stays until the next is drawn.
TEST(BoardImage, TheLastPictureDrawnShows) {
    BoardImage image;
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    const QImage second = ImageOf(CoveringDrawing(Diamond, 2));

    image.Draw(PictureOfCovering(Diamond, 1));
    image.Draw(PictureOfCovering(Diamond, 2));
    EXPECT_EQ(image.grab().toImage().convertToFormat(QImage::Format_RGB32), second);
    EXPECT_EQ(image.Picture(), second);
    EXPECT_EQ(image.Picture(), second);

    image.Draw(PictureOfCovering(Diamond, 3));
    EXPECT_EQ(image.Picture(), ImageOf(CoveringDrawing(Diamond, 3)));
}

// Whether a pixel lies at least margin pixels from any black one.
bool FarFromBlack(const QImage& image, int x, int y, int margin) {
    for (int dy = -margin; dy <= margin; ++dy)
        for (int dx = -margin; dx <= margin; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) return false;
            if ((image.pixel(px, py) & 0xFFFFFF) == 0) return false;
        }
    return true;
}

int LongestBlackRun(const QImage& image, int y) {
    int longest = 0, run = 0;
    for (int x = 0; x < image.width(); ++x) {
        run = (image.pixel(x, y) & 0xFFFFFF) == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// A larger or smaller widget has a canvas of the design's shape, as large as
// fits, in its middle.
TEST(BoardImage, CanvasKeepsTheShapeAndLiesInTheMiddle) {
    struct Case {
        QSize widget;
        QRect canvas;
    };
    const std::vector<Case> cases = {
        {{345, 537}, {0, 0, 345, 537}},   {{690, 1074}, {0, 0, 690, 1074}},
        {{1000, 600}, {307, 0, 385, 600}}, {{400, 1200}, {0, 288, 400, 623}},
        {{345, 600}, {0, 31, 345, 537}},  {{300, 300}, {53, 0, 193, 300}},
    };
    BoardImage image;
    image.Draw(PictureOfCovering(Diamond, 1));
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.widget.width() << " x " << test.widget.height());
        image.resize(test.widget);
        EXPECT_EQ(image.CanvasArea(), test.canvas);
        EXPECT_EQ(image.Picture().size(), test.canvas.size());
    }
    image.resize(ImageWidth, ImageHeight);
    EXPECT_EQ(image.Picture(), ImageOf(CoveringDrawing(Diamond, 1))) << "not as before at the design size";
}

// A built-in board keeps its layout on a canvas of any size, at a scale
// rounded to whole pixels: its whole drawing stays on the canvas, as a
// canvas taller than the picture shows it drawn.
TEST(BoardImage, BuiltInBoardsStayInsideTheCanvasAtEverySize) {
    const std::vector<QSize> widgets = {{382, 600}, {348, 560}, {617, 960}, {1000, 900}, {500, 1500}, {300, 300}};
    for (int b = 0; b < BuiltInBoards().Size(); ++b) {
        const BoardDefinition& board = BuiltInBoards()[b];
        BoardImage image;
        image.SetBoard(board);
        image.Draw(OutlinePicture(board));
        for (const QSize& widget : widgets) {
            SCOPED_TRACE(::testing::Message() << board.Name << ", " << widget.width() << " x " << widget.height());
            image.resize(widget);
            const QSize canvas = image.Picture().size();
            Canvas taller(canvas.width(), canvas.height() + 300);
            DrawBoard(taller, OutlinePicture(board));
            const QImage drawn = ImageOf(taller);
            QRect black;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if ((drawn.pixel(x, y) & 0xFFFFFF) == 0) black |= QRect(x, y, 1, 1);
            EXPECT_LT(black.bottom(), canvas.height()) << "cut off at the bottom";
            EXPECT_LT(black.right(), canvas.width()) << "cut off at the right";
            EXPECT_GT(canvas.width(), std::min(widget.width(), widget.height() * ImageWidth / ImageHeight) * 9 / 10)
                << "much smaller than the widget allows";
        }
    }
}

// At about twice the size (the largest canvas that holds the board's
// drawing), the drawing is the same at the scale that fills the larger
// canvas: every point well inside a piece keeps its colour. The screen
// shows the larger picture in the middle of the widget.
TEST(BoardImage, PictureGrowsWithTheWidget) {
    BoardImage image;
    image.SetBoard(BuiltInBoards()[Diamond]);
    image.Draw(PictureOfCovering(Diamond, 5));
    const QImage small = image.Picture();
    image.resize(2 * ImageWidth + 40, 2 * ImageHeight);
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    const QImage large = image.Picture();
    ASSERT_GE(large.width(), 2 * ImageWidth * 99 / 100);
    ASSERT_EQ(large.size(), image.CanvasArea().size());
    const Scale from = BoardScale(ImageWidth, BuiltInBoards()[Diamond].Width);
    const Scale to = BoardScale(large.width(), BuiltInBoards()[Diamond].Width);
    int compared = 0;
    for (int y = 0; y < ImageHeight; y += 3)
        for (int x = 0; x < ImageWidth; x += 3) {
            const QPoint scaled(x * to.B / from.B, y * to.H / from.H);
            if (!FarFromBlack(small, x, y, 3) || !large.rect().contains(scaled)) continue;
            ++compared;
            ASSERT_EQ(large.pixel(scaled), small.pixel(x, y)) << x << "," << y;
        }
    EXPECT_GT(compared, 3000);
    const QImage screen = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(screen.copy(image.CanvasArea()), large);
}

// A board from a file is laid out anew for each canvas, which is the whole
// widget, so that the whole board shows, however tall or wide, and fills
// the canvas across or down.
TEST(BoardImage, BoardsFromFilesFitEveryCanvas) {
    const std::vector<QSize> sizes = {{345, 537}, {700, 1091}, {1234, 777}, {520, 2000}, {360, 560}, {1600, 500}};
    const std::string wide = "tessalune board 2\nname: Wide\npieces: pentiamonds x4\nboard:\n"
                             "....XXXXXXXXXXXXXXXXXXXX\n...XXXXXXXXXXXXXXXXXXXX\n"
                             "..XXXXXXXXXXXXXXXXXXXX\n.XXXXXXXXXXXXXXXXXXXX\n";
    for (const std::string& text : {TallBoard(), TallestBoard(), wide}) {
        const BoardDefinition tall = BoardFromFile(ParseBoardFile(text));
        for (const QSize& size : sizes) {
            SCOPED_TRACE(::testing::Message() << tall.Name << ", " << size.width() << " x " << size.height());
            BoardImage image;
            image.SetBoard(tall);
            image.Draw(OutlinePicture(tall));
            image.resize(size);
            const QImage picture = image.Picture();
            EXPECT_EQ(picture.size(), size);
            QRect black;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if ((picture.pixel(x, y) & 0xFFFFFF) == 0) black |= QRect(x, y, 1, 1);
            ASSERT_FALSE(black.isEmpty()) << "no outline";
            EXPECT_GT(black.top(), 0);
            EXPECT_GT(black.left(), 0);
            EXPECT_LT(black.right(), picture.width() - 1) << "cut off at the right";
            // The lowest edge shows: a line across the bottom, where a board
            // cut off would end in the slanted edges of its triangles.
            EXPECT_GE(std::max(LongestBlackRun(picture, black.bottom()), LongestBlackRun(picture, black.bottom() - 1)),
                      8)
                << "cut off at the bottom";
            // The board fills most of the canvas's height or width.
            EXPECT_TRUE(black.height() > picture.height() * 3 / 4 || black.width() > picture.width() * 3 / 4)
                << black.width() << " x " << black.height();
        }
    }
}

}  // namespace
}  // namespace tessalune::testing
