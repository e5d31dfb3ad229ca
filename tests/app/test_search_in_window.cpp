// The search run from the main window: what the window shows before, during
// and after it, and the ways it ends.

#include <QClipboard>
#include <chrono>

#include "canvas_image.h"
#include "covering_drawings.h"
#include "desktop_fixture.h"

namespace tessalune::testing {
namespace {

using namespace std::chrono_literals;
using SearchInWindow = DesktopTest;

constexpr int Onion = 0;  // a long search: many chances to act during it
constexpr int Diamond = 1;

// A key pressed where the window has its keyboard focus.
void PressKeyIn(QWidget& window, Qt::Key key) {
    QWidget* focus = window.focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

// The board image as it paints itself on screen.
QImage OnScreen(BoardImage& image) { return image.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST_F(SearchInWindow, NonStopSearchOfDiamondShape) {
    MainWindow& w = Main();
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);

    int ticks = 0;
    DuringSearch watch([&] {
        if (!c.stopButton->isEnabled() || w.Session().StopRequested()) return;  // not in the search
        ++ticks;
        EXPECT_FALSE(c.startButton->isEnabled());
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    });
    PressStart();

    EXPECT_GT(ticks, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Ready");
    // "Ready" comes after the cursor is restored and before the buttons are.
    EXPECT_FALSE(messages[0].cursorOverridden);
    EXPECT_FALSE(messages[0].startEnabled);
    EXPECT_TRUE(messages[0].stopEnabled);

    EXPECT_EQ(Caption(), "Opl. 156");
    EXPECT_EQ(w.Session().Board().Name, "Diamond shape");
    EXPECT_EQ(State().SolutionCount, 156);
    EXPECT_TRUE(solutionCaptions.empty());
    EXPECT_TRUE(c.startButton->isEnabled());
    EXPECT_FALSE(c.stopButton->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const QImage last = ImageOf(LastCoveringDrawing(Diamond));
    EXPECT_EQ(c.boardImage->Picture(), last);
    EXPECT_EQ(OnScreen(*c.boardImage), last);
}

// Whenever the window lets events through during a non-stop search, it shows
// the last covering found so far, and "Copy pict." copies that picture.
TEST_F(SearchInWindow, CopyPictureDuringANonStopSearchCopiesTheLastCoveringFound) {
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    c.boardList->setCurrentIndex(Onion);
    std::int64_t copiedAt = 0;
    QImage shown;
    DuringSearch copyOnce([&] {
        if (copiedAt != 0 || !c.stopButton->isEnabled() || State().SolutionCount < 3) return;
        copiedAt = State().SolutionCount;
        EXPECT_EQ(Caption(), SolutionCaption(copiedAt));
        Click(c.copyPictureButton);
        shown = OnScreen(*c.boardImage);
        Click(c.stopButton);
    });
    PressStart();

    ASSERT_NE(copiedAt, 0);
    const QImage expected = ImageOf(CoveringDrawing(Onion, copiedAt));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(shown, expected);
}

// Clearing "Non-stop processing" during a search: the dialog comes at the
// next covering, with the main window showing that covering and its count.
TEST_F(SearchInWindow, DialogAfterNonStopIsClearedShowsItsCovering) {
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    c.boardList->setCurrentIndex(Onion);
    std::int64_t clearedAt = 0;
    DuringSearch clearNonStop([&] {
        if (!c.nonStopBox->isChecked() || State().SolutionCount < 3) return;
        clearedAt = State().SolutionCount;
        Click(c.nonStopBox);
    });
    std::int64_t shownAt = 0;
    answerSolution = [&](SolutionDialog&) {
        shownAt = State().SolutionCount;
        EXPECT_EQ(Caption(), SolutionCaption(shownAt));
        EXPECT_EQ(DialogControls().countLabel->text().toStdString(), SolutionCaption(shownAt));
        EXPECT_EQ(OnScreen(*c.boardImage), ImageOf(CoveringDrawing(Onion, shownAt)));
        Click(DialogControls().stopButton);
    };
    PressStart();

    EXPECT_GE(clearedAt, 3);
    EXPECT_EQ(shownAt, clearedAt + 1);
    EXPECT_EQ(solutionCaptions.size(), 1u);
}

// A search also lets events through where it works deep in the tree, and a
// Stop clicked there ends it with that partial covering on the board.
TEST_F(SearchInWindow, StopTakesEffectDeepInTheTree) {
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    Main().SetEventInterval(0ms);  // every chance to let events through is taken
    int piecesAtStop = 0;
    BoardCells boardAtStop{};
    DuringSearch stopDeep([&] {
        if (piecesAtStop != 0 || !c.stopButton->isEnabled() || State().Depth() < 6) return;
        piecesAtStop = State().Depth();
        boardAtStop = State().Cells;
        Click(c.stopButton);
    });
    PressStart();

    ASSERT_GE(piecesAtStop, 6);
    EXPECT_EQ(State().Depth(), piecesAtStop);
    EXPECT_EQ(State().Cells, boardAtStop);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
}

// A new search keeps the last count on show until its own first covering; if
// it is stopped before one, the old count stays.
TEST_F(SearchInWindow, SecondSearchKeepsTheOldCountUntilItsFirstCovering) {
    MainWindow& w = Main();
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    PressStart();
    ASSERT_EQ(Caption(), "Opl. 156");

    bool sawOldCount = false;
    DuringSearch stopBeforeFirstCovering([&] {
        if (!c.stopButton->isEnabled() || w.Session().StopRequested()) return;
        ASSERT_EQ(State().SolutionCount, 0);
        sawOldCount = Caption() == "Opl. 156";
        Click(c.stopButton);
    });
    PressStart();
    EXPECT_TRUE(sawOldCount);
    EXPECT_EQ(Caption(), "Opl. 156");
    EXPECT_EQ(State().SolutionCount, 0);
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Ready", "Ready"}));
}

TEST_F(SearchInWindow, StopEndsTheSearchAndTheCountStays) {
    const MainWindowControls& c = Controls();
    Main().SetEventInterval(0ms);  // the click must land between the 5th and the last covering
    c.nonStopBox->setChecked(true);
    DuringSearch stopAfterFive([&] {
        if (c.stopButton->isEnabled() && State().SolutionCount >= 5) Click(c.stopButton);
    });
    PressStart();

    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_GE(State().SolutionCount, 5);
    EXPECT_LT(State().SolutionCount, 156);
    EXPECT_EQ(Caption(), SolutionCaption(State().SolutionCount));
    EXPECT_TRUE(c.startButton->isEnabled());
    EXPECT_FALSE(c.stopButton->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Start gives up the focus while it is disabled and gets it back after the
// search, so Space starts the next search rather than copying the picture.
TEST_F(SearchInWindow, FocusReturnsToStartAfterASearch) {
    MainWindow& w = Main();
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    c.startButton->setFocus();
    ASSERT_TRUE(c.startButton->hasFocus());

    QWidget* focusDuringSearch = nullptr;
    DuringSearch watch([&] {
        if (c.stopButton->isEnabled() && !w.Session().StopRequested()) focusDuringSearch = w.focusWidget();
    });
    PressKeyIn(w, Qt::Key_Space);
    ASSERT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_EQ(focusDuringSearch, c.copyPictureButton);  // the next in the keyboard order
    EXPECT_EQ(w.focusWidget(), c.startButton);

    PressKeyIn(w, Qt::Key_Space);
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Ready", "Ready"}));
    EXPECT_EQ(w.focusWidget(), c.startButton);
}

// Focus moved on by the user during the search stays where it was put.
TEST_F(SearchInWindow, FocusMovedDuringASearchStaysPut) {
    MainWindow& w = Main();
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    c.startButton->setFocus();

    DuringSearch moveFocus([&] {
        if (c.stopButton->isEnabled() && !c.boardList->hasFocus()) c.boardList->setFocus();
    });
    PressKeyIn(w, Qt::Key_Space);
    ASSERT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_EQ(w.focusWidget(), c.boardList);
}

// Closing the window during a search ends the search at its next loop test,
// without "Ready".
TEST_F(SearchInWindow, ClosingDuringASearchEndsItQuietly) {
    MainWindow& w = Main();
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    c.boardList->setCurrentIndex(Onion);
    bool closed = false;
    DuringSearch closeOnce([&] {
        if (!closed && c.stopButton->isEnabled()) {
            closed = true;
            w.close();
        }
    });
    PressStart();

    EXPECT_TRUE(closed);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(w.Session().StopRequested());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Closing the window while the search pauses in the solution dialog closes
// the dialog and ends the search, without "Ready".
TEST_F(SearchInWindow, ClosingWhileTheDialogIsOpenEndsTheSearchQuietly) {
    MainWindow& w = Main();
    answerSolution = [&](SolutionDialog&) { w.close(); };
    PressStart();

    EXPECT_EQ(solutionCaptions, std::vector<std::string>{"Opl. 1"});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(State().SolutionCount, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tessalune::testing
