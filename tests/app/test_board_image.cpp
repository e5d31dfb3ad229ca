// The board picture of the main window, on its own.

#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>

#include "board_image.h"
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

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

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

// A repaint asked for paints a picture that changed and was never painted
// before at once, and an unchanged one not at all.
TEST(BoardImage, RepaintsOnlyAChangedPicture) {
    BoardImage image;
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    PaintCounter counter(image);

    image.RepaintIfChanged();
    EXPECT_EQ(counter.paints, 0);

    image.Draw(PictureOfCovering(Diamond, 1));
    image.RepaintIfChanged();
    EXPECT_EQ(counter.paints, 1);
    image.RepaintIfChanged();
    EXPECT_EQ(counter.paints, 1);
}

}  // namespace
}  // namespace tessalune::testing
