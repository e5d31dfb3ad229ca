// The main window as it first shows, the board list, and "Copy pict.".

#include <QClipboard>
#include <QLineEdit>
#include <algorithm>

#include "catalogue/board_list.h"
#include "desktop_fixture.h"
#include "picture/board_drawing.h"

namespace tessalune::testing {
namespace {

using MainWindowTest = DesktopTest;

TEST_F(MainWindowTest, FirstShowing) {
    const MainWindowControls& c = Controls();
    EXPECT_EQ(Main().windowTitle(), "Tessalune");
    ASSERT_EQ(c.boardList->count(), 6);
    for (int i = 0; i < BuiltInBoards().Size(); ++i)
        EXPECT_EQ(c.boardList->itemText(i).toStdString(), BuiltInBoards()[i].Name);
    EXPECT_EQ(c.boardList->currentIndex(), 1);
    EXPECT_EQ(c.boardList->currentText(), "Diamond shape");
    EXPECT_TRUE(c.boardList->isEditable());

    EXPECT_EQ(Caption(), "");
    EXPECT_TRUE(c.startButton->isEnabled());
    EXPECT_FALSE(c.stopButton->isEnabled());
    EXPECT_TRUE(c.copyPictureButton->isEnabled());
    EXPECT_FALSE(c.editButton->isVisible());
    EXPECT_FALSE(c.nonStopBox->isChecked());
    EXPECT_FALSE(c.boardImage->HasPicture());
    EXPECT_EQ(c.boardImage->size(), QSize(ImageWidth, ImageHeight));
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Keyboard order: list, check box, (hidden) "Edit...", "Stop", "Start", "Copy pict.".
TEST_F(MainWindowTest, TabOrder) {
    const MainWindowControls& c = Controls();
    const std::vector<QWidget*> expected = {c.boardList, c.nonStopBox, c.editButton,
                                            c.stopButton, c.startButton, c.copyPictureButton};
    std::vector<QWidget*> chain;
    QWidget* widget = c.boardList;
    do {
        if (std::find(expected.begin(), expected.end(), widget) != expected.end()) chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != c.boardList && chain.size() < expected.size());
    EXPECT_EQ(chain, expected);
}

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
    for (const char* text : {"", "Diamond", "Diamond shape ", "Hexagons"}) {
        SCOPED_TRACE(text);
        messages.clear();
        c.boardList->setEditText(QString::fromUtf8(text));
        PressStart();
        EXPECT_EQ(Texts(messages), std::vector<std::string>{"No puzzel selected"});
        EXPECT_EQ(Caption(), "");
        EXPECT_TRUE(c.startButton->isEnabled());
        EXPECT_FALSE(c.stopButton->isEnabled());
        EXPECT_FALSE(c.boardImage->HasPicture());
        EXPECT_EQ(Main().Session().Board().Name, "");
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
    for (const Case& test : {Case{"Hexagon", "Hexagon"}, Case{"hexagon", "Hexagon"},
                             Case{"BTC 6 - onion shape", "BTC 6 - onion shape"}}) {
        SCOPED_TRACE(test.text);
        c.boardList->lineEdit()->clear();
        QTest::keyClicks(c.boardList->lineEdit(), QString::fromUtf8(test.text));
        DuringSearch stopAtOnce([&] { Click(c.stopButton); });
        PressStart();
        EXPECT_EQ(Main().Session().Board().Name, test.board);
    }
}

TEST_F(MainWindowTest, CopyPictureLeavesThePictureOnTheClipboard) {
    const MainWindowControls& c = Controls();
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText(QStringLiteral("before"));
    Click(c.copyPictureButton);  // no picture yet: nothing to copy
    EXPECT_EQ(clipboard.text(), "before");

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
