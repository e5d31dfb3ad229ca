// The main window as it first shows, the board list, and "Copy pict.".

#include <QClipboard>
#include <QLineEdit>
#include <algorithm>

#include "board_drawing.h"
#include "desktop_fixture.h"

namespace tessalune::testing {
namespace {

using MainWindow = DesktopTest;

TEST_F(MainWindow, FirstShowing) {
    TfrmTessalune& w = Main();
    EXPECT_EQ(w.windowTitle(), "Tessalune");
    ASSERT_EQ(w.cmbPuzzels->count(), 6);
    for (int i = 0; i <= LastPuzzle; ++i)
        EXPECT_EQ(w.cmbPuzzels->itemText(i).toStdString(), PuzzleDefs[i].Name);
    EXPECT_EQ(w.cmbPuzzels->currentIndex(), 1);
    EXPECT_EQ(w.cmbPuzzels->currentText(), "Diamond shape");
    EXPECT_TRUE(w.cmbPuzzels->isEditable());

    EXPECT_EQ(Caption(), "");
    EXPECT_TRUE(w.cmdStart->isEnabled());
    EXPECT_FALSE(w.cmdStop->isEnabled());
    EXPECT_TRUE(w.cmdClipImage->isEnabled());
    EXPECT_FALSE(w.cmdEditVeld->isVisible());
    EXPECT_FALSE(w.chbNonStop->isChecked());
    EXPECT_FALSE(w.imgVeld->HasPicture());
    EXPECT_EQ(w.imgVeld->size(), QSize(ImageWidth, ImageHeight));
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Keyboard order: list, check box, (hidden) "Edit...", "Stop", "Start", "Copy pict.".
TEST_F(MainWindow, TabOrder) {
    TfrmTessalune& w = Main();
    const std::vector<QWidget*> expected = {w.cmbPuzzels, w.chbNonStop, w.cmdEditVeld,
                                            w.cmdStop,    w.cmdStart,   w.cmdClipImage};
    std::vector<QWidget*> chain;
    QWidget* widget = w.cmbPuzzels;
    do {
        if (std::find(expected.begin(), expected.end(), widget) != expected.end())
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != w.cmbPuzzels && chain.size() < expected.size());
    EXPECT_EQ(chain, expected);
}

TEST_F(MainWindow, AltNTogglesNonStop) {
    TfrmTessalune& w = Main();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.chbNonStop->isChecked(); }));
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.chbNonStop->isChecked(); }));
}

// Text in the list's edit field that names no board is no selection: Start
// only says so.
TEST_F(MainWindow, StartWithTextNamingNoBoard) {
    for (const char* text : {"", "Diamond", "Diamond shape ", "Hexagons"}) {
        SCOPED_TRACE(text);
        messages.clear();
        TfrmTessalune& w = Main();
        w.cmbPuzzels->setEditText(QString::fromUtf8(text));
        PressStart();
        EXPECT_EQ(Texts(messages), std::vector<std::string>{"No puzzel selected"});
        EXPECT_EQ(Caption(), "");
        EXPECT_TRUE(w.cmdStart->isEnabled());
        EXPECT_FALSE(w.cmdStop->isEnabled());
        EXPECT_FALSE(w.imgVeld->HasPicture());
        EXPECT_EQ(w.Solver.CurPuzzle.Name, "");
        EXPECT_EQ(w.cmbPuzzels->currentText(), QString::fromUtf8(text));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// Text that names a board, typed or chosen, selects it.
TEST_F(MainWindow, StartWithTextNamingABoard) {
    struct Case {
        const char* text;
        const char* board;
    };
    for (const Case& c : {Case{"Hexagon", "Hexagon"}, Case{"hexagon", "Hexagon"},
                          Case{"BTC 6 - onion shape", "BTC 6 - onion shape"}}) {
        SCOPED_TRACE(c.text);
        TfrmTessalune& w = Main();
        w.cmbPuzzels->lineEdit()->clear();
        QTest::keyClicks(w.cmbPuzzels->lineEdit(), QString::fromUtf8(c.text));
        DuringSearch stopAtOnce([&] { w.Solver.StopFlag = true; });
        PressStart();
        EXPECT_EQ(w.Solver.CurPuzzle.Name, c.board);
    }
}

TEST_F(MainWindow, CopyPictureLeavesThePictureOnTheClipboard) {
    TfrmTessalune& w = Main();
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText(QStringLiteral("before"));
    Click(w.cmdClipImage);  // no picture yet: nothing to copy
    EXPECT_EQ(clipboard.text(), "before");

    w.chbNonStop->setChecked(true);
    w.cmbPuzzels->setCurrentIndex(4);
    PressStart();
    Click(w.cmdClipImage);
    const QImage copied = clipboard.image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), w.imgVeld->Picture());
}

}  // namespace
}  // namespace tessalune::testing
