// The main window as it first shows, the board list, "Symmetricity" and
// "Copy pict.".

#include <QClipboard>
#include <QLineEdit>
#include <algorithm>

#include "canvas_image.h"
#include "catalogue/board_list.h"
#include "covering_drawings.h"
#include "desktop_fixture.h"
#include "picture/board_drawing.h"

namespace tessalune::testing {
namespace {

using MainWindowTest = DesktopTest;

// No control is touched before these checks, so they read the state the fixture hands to each
// test. Later tests build on it, above all on board 1 being selected and the check box being off.
TEST_F(MainWindowTest, FirstShowing) {
    const MainWindowControls& c = Controls();
    EXPECT_EQ(Main().windowTitle(), "Tessalune");
    ASSERT_EQ(c.boardList->count(), 6);
    // The list keeps the order of BuiltInBoards(), so one index means the same board in both. The
    // tests below rely on this when they pass a board's index to setCurrentIndex.
    for (int i = 0; i < BuiltInBoards().Size(); ++i)
        EXPECT_EQ(c.boardList->itemText(i).toStdString(), BuiltInBoards()[i].Name);
    EXPECT_EQ(c.boardList->currentIndex(), 1);
    EXPECT_EQ(c.boardList->currentText(), "Diamond shape");
    EXPECT_TRUE(c.boardList->isEditable());

    EXPECT_EQ(Caption(), "");
    EXPECT_TRUE(c.startButton->isEnabled());
    EXPECT_FALSE(c.stopButton->isEnabled());
    EXPECT_TRUE(c.copyPictureButton->isEnabled());
    EXPECT_TRUE(c.editButton->isVisible());
    EXPECT_TRUE(c.editButton->isEnabled());
    // The X server test clicks "Edit..." at (59, 84), which is 24 right and 20 down from this
    // corner. If the button moves, its constants must move too.
    EXPECT_EQ(c.editButton->geometry(), QRect(35, 64, 49, 41));
    EXPECT_EQ(c.editButton->text(), "Edit...");
    EXPECT_FALSE(c.nonStopBox->isChecked());
    EXPECT_EQ(Child<QLabel>(Main(), "symmetryLabel")->text(), "Symmetricity 4");
    // The selected board's empty outline.
    EXPECT_TRUE(c.boardImage->HasPicture());
    EXPECT_TRUE(IsOutlineOf(c.boardImage->Picture(), BuiltInBoards()[1]));
    // The same 40 and 120 stand as ImageLeft and ImageTop in the X server test, which grabs the
    // picture from the screen there.
    EXPECT_EQ(c.boardImage->geometry(), QRect(40, 120, ImageWidth, ImageHeight));
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Keyboard order: list, check box, "Edit...", "Stop", "Start", "Copy pict.".
TEST_F(MainWindowTest, TabOrder) {
    const MainWindowControls& c = Controls();
    const std::vector<QWidget*> expected = {c.boardList, c.nonStopBox, c.editButton,
                                            c.stopButton, c.startButton, c.copyPictureButton};
    std::vector<QWidget*> chain;
    QWidget* widget = c.boardList;
    // The focus chain is a ring that also holds widgets outside the expected ones, so those are
    // skipped. The walk ends when all six are found or when it is back at the list; a missing
    // widget thus fails the comparison instead of looping forever.
    do {
        if (std::find(expected.begin(), expected.end(), widget) != expected.end()) chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != c.boardList && chain.size() < expected.size());
    EXPECT_EQ(chain, expected);
}

// Each board's symmetries show beside "Symmetricity" as soon as it is chosen.
TEST_F(MainWindowTest, SymmetricityShowsTheSelectedBoardsSymmetries) {
    struct Case {
        int board;
        const char* text;
    };
    QLabel* label = Child<QLabel>(Main(), "symmetryLabel");
    ASSERT_NE(label, nullptr);
    // The order matters: from board 1 at the start, the texts go 4, 2, 6, 4, 2. Neighbours always
    // differ, so a label that was not updated fails.
    for (const Case& test : {Case{0, "Symmetricity 2"}, Case{5, "Symmetricity 6"}, Case{1, "Symmetricity 4"},
                             Case{4, "Symmetricity 2"}}) {
        SCOPED_TRACE(test.board);
        Controls().boardList->setCurrentIndex(test.board);
        EXPECT_EQ(label->text(), test.text);
        EXPECT_GE(label->width(), label->sizeHint().width()) << "the number is cut off";
    }
}

// Choosing a board shows its empty outline at once, in black on white.
TEST_F(MainWindowTest, ChoosingABoardShowsItsOutline) {
    const MainWindowControls& c = Controls();
    for (int board = 0; board < BuiltInBoards().Size(); ++board) {
        SCOPED_TRACE(BuiltInBoards()[board].Name);
        c.boardList->setCurrentIndex(board);
        // What the widget paints is compared as well as the picture it holds. Both need one
        // format, because QImage's == treats images of different formats as unequal.
        const QImage shown = c.boardImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(IsOutlineOf(shown, BuiltInBoards()[board]));
        EXPECT_EQ(c.boardImage->Picture(), shown);
    }
}

// The box starts unticked, so the first Alt+N must tick it and the second untick it. The window
// has to be active first, since Qt matches a shortcut against the active window.
TEST_F(MainWindowTest, AltNTogglesNonStop) {
    MainWindow& w = Main();
    QCheckBox* box = Controls().nonStopBox;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->isChecked(); }));
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->isChecked(); }));
}

// Text in the list's edit field that names no board is no selection: Start
// only says so.
TEST_F(MainWindowTest, StartWithTextNamingNoBoard) {
    const MainWindowControls& c = Controls();
    // Two of these are near misses: a space or an "s" after a board's name already makes it name
    // no board.
    for (const char* text : {"", "Diamond shape ", "Hexagons", "zzz"}) {
        SCOPED_TRACE(text);
        messages.clear();
        // setEditText leaves the current index alone, so board 1 stays the current item and its
        // outline must stay in the picture.
        c.boardList->setEditText(QString::fromUtf8(text));
        PressStart();
        EXPECT_EQ(Texts(messages), std::vector<std::string>{"No puzzel selected"});
        EXPECT_EQ(Caption(), "");
        EXPECT_TRUE(c.startButton->isEnabled());
        EXPECT_FALSE(c.stopButton->isEnabled());
        EXPECT_TRUE(IsOutlineOf(c.boardImage->Picture(), BuiltInBoards()[1]));
        EXPECT_EQ(Main().SearchedBoard().Name, "");
        EXPECT_EQ(c.boardList->currentText(), QString::fromUtf8(text));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// Text that names a board, typed or chosen, selects it.
TEST_F(MainWindowTest, StartWithTextNamingABoard) {
    struct Case {
        const char* text;
        const char* board;
    };
    const MainWindowControls& c = Controls();
    // Besides full names, other capitals ("hexagon"), the start of a name ("Diamond") and a word
    // from its middle ("onion") must each find the board.
    for (const Case& test : {Case{"Hexagon", "Hexagon"}, Case{"hexagon", "Hexagon"},
                             Case{"BTC 6 - onion shape", "BTC 6 - onion shape"}, Case{"onion", "BTC 6 - onion shape"},
                             Case{"Diamond", "Diamond shape"}}) {
        SCOPED_TRACE(test.text);
        c.boardList->lineEdit()->clear();
        // Typed key by key, the text passes through the edit field as a user's would, unlike with
        // setEditText.
        QTest::keyClicks(c.boardList->lineEdit(), QString::fromUtf8(test.text));
        Click(c.startButton);
        // Only the choice of board matters here, so the search is cut short. Waiting for its end
        // keeps the next round from starting during it.
        Click(c.stopButton);
        WaitForSearchEnd();
        EXPECT_EQ(Main().SearchedBoard().Name, test.board);
    }
}

// The canvas of the diamond's picture in a window twice the design's size.
const QSize TwiceTheDiamond(2 * ImageWidth - 1, 2 * ImageHeight - 2);

// The picture grows with the window, keeping its shape; back at the
// design size it is the core's drawing, pixel for pixel, as before.
TEST_F(MainWindowTest, PictureGrowsWithTheWindow) {
    MainWindow& w = Main();
    const MainWindowControls& c = Controls();
    const QSize design = w.size();
    EXPECT_EQ(design, QSize(598, 683));
    EXPECT_EQ(w.minimumSize(), design);

    w.resize(design + QSize(ImageWidth + 100, ImageHeight));
    EXPECT_EQ(c.boardImage->geometry(), QRect(40, 120, 2 * ImageWidth + 100, 2 * ImageHeight));
    // A pixel short of twice the design's width: at twice the design's
    // scale, rounded up to whole pixels, the diamond's lowest tip would lie
    // past the canvas.
    EXPECT_EQ(c.boardImage->CanvasArea(), QRect(50, 1, TwiceTheDiamond.width(), TwiceTheDiamond.height()));
    c.nonStopBox->setChecked(true);
    PressStart();
    EXPECT_EQ(c.boardImage->Picture().size(), TwiceTheDiamond);
    Click(c.copyPictureButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), TwiceTheDiamond);

    w.resize(design);
    EXPECT_EQ(c.boardImage->geometry(), QRect(40, 120, ImageWidth, ImageHeight));
    const QImage last = ImageOf(LastCoveringDrawing(1));
    EXPECT_EQ(c.boardImage->Picture(), last);
    EXPECT_EQ(c.boardImage->grab().toImage().convertToFormat(QImage::Format_RGB32), last);
}

// Copies twice, before and after a search. The second search uses another board, so the outline
// left by the first copy cannot pass for the second picture.
TEST_F(MainWindowTest, CopyPictureLeavesThePictureOnTheClipboard) {
    const MainWindowControls& c = Controls();
    QClipboard& clipboard = *QGuiApplication::clipboard();
    Click(c.copyPictureButton);  // before a search: the outline
    EXPECT_TRUE(IsOutlineOf(clipboard.image().convertToFormat(QImage::Format_RGB32), BuiltInBoards()[1]));

    c.nonStopBox->setChecked(true);
    c.boardList->setCurrentIndex(4);
    PressStart();
    Click(c.copyPictureButton);
    const QImage copied = clipboard.image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), c.boardImage->Picture());
}

}  // namespace
}  // namespace tessalune::testing
