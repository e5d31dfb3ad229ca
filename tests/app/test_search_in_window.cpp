// The search run from the main window on its own thread: what the window
// shows before, during and after it, and the ways it ends.

#include <QClipboard>
#include <chrono>

#include "canvas_image.h"
#include "covering_drawings.h"
#include "desktop_fixture.h"
#include "solution_caption.h"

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

// The number in a count caption ("Opl. 12"); -1 for another text.
std::int64_t CaptionNumber(const std::string& caption) {
    const std::string prefix = SolutionCaption(0).substr(0, SolutionCaption(0).size() - 1);
    if (caption.rfind(prefix, 0) != 0) return -1;
    return std::stoll(caption.substr(prefix.size()));
}

// The window is in a search and no message or dialog is up.
bool InSearch(const MainWindowControls& c) {
    return c.stopButton->isEnabled() && QApplication::activeModalWidget() == nullptr;
}

TEST_F(SearchInWindow, NonStopSearchOfDiamondShape) {
    MainWindow& w = Main();
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);

    int ticks = 0;
    DuringSearch watch([&] {
        if (!InSearch(c) || !messages.empty()) return;  // not in the search, or "Ready" closing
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
    EXPECT_EQ(w.SearchedBoard().Name, "Diamond shape");
    EXPECT_EQ(State().SolutionCount, 156);
    EXPECT_TRUE(solutionCaptions.empty());
    EXPECT_TRUE(c.startButton->isEnabled());
    EXPECT_FALSE(c.stopButton->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const QImage last = ImageOf(LastCoveringDrawing(Diamond));
    EXPECT_EQ(c.boardImage->Picture(), last);
    EXPECT_EQ(OnScreen(*c.boardImage), last);
}

// Throughout a non-stop search the window shows the last covering it heard
// of and its count, and "Copy pict." copies that picture.
TEST_F(SearchInWindow, CopyPictureDuringANonStopSearchCopiesTheLastCoveringFound) {
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    c.boardList->setCurrentIndex(Onion);
    std::int64_t copiedAt = 0;
    QImage shown;
    DuringSearch copyOnce([&] {
        if (copiedAt != 0 || !InSearch(c) || State().SolutionCount < 3) return;
        copiedAt = State().SolutionCount;
        EXPECT_EQ(Caption(), SolutionCaption(copiedAt));
        EXPECT_EQ(Main().Coverings().Size(), copiedAt);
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

// Clearing "Non-stop processing" during a search: the dialog comes at a
// covering found after it, with the main window showing that covering and
// its count.
TEST_F(SearchInWindow, DialogAfterNonStopIsClearedShowsItsCovering) {
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    c.boardList->setCurrentIndex(Onion);
    std::int64_t clearedAt = 0;
    DuringSearch clearNonStop([&] {
        if (!c.nonStopBox->isChecked() || !InSearch(c) || State().SolutionCount < 3) return;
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
    EXPECT_GT(shownAt, clearedAt);
    EXPECT_EQ(solutionCaptions.size(), 1u);
    EXPECT_EQ(State().SolutionCount, shownAt) << "the search waited in the dialog";
}

// A Stop clicked while the search works ends it where it is, with the
// partial covering it ended on as the state it reports last, and the panel
// says it was stopped.
TEST_F(SearchInWindow, StopEndsTheSearchWhereItIs) {
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    c.boardList->setCurrentIndex(Onion);
    bool stopped = false;
    DuringSearch stopOnce([&] {
        if (stopped || !InSearch(c) || State().SolutionCount < 1) return;
        stopped = true;
        Click(c.stopButton);
    });
    PressStart();

    ASSERT_TRUE(stopped);
    EXPECT_LT(State().SolutionCount, 5885);
    EXPECT_EQ(Main().Coverings().Size(), State().SolutionCount);
    int covered = 0;
    for (const std::int8_t cell : State().Cells) covered += cell != FreeCell ? 1 : 0;
    EXPECT_EQ(covered, 6 * State().Depth()) << "the cells hold the pieces in use";
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    const QString progress = Child<QLabel>(Main(), "progressLabel")->text();
    EXPECT_TRUE(progress.startsWith(QStringLiteral("stopped at "))) << progress.toStdString();
}

// The time shown is the time spent searching: it stands still while the
// search waits in the solution dialog for an answer.
TEST_F(SearchInWindow, TheTimeShownLeavesOutTheWaitInTheDialog) {
    Controls().boardList->setCurrentIndex(Diamond);
    QLabel* progress = Child<QLabel>(Main(), "progressLabel");
    int answered = 0;
    answerSolution = [&](SolutionDialog&) {
        if (++answered == 1) {
            QTest::qWait(2000);  // the window's clock ticks meanwhile
            Click(DialogControls().nextButton);
        } else {
            Click(DialogControls().stopButton);
        }
    };
    PressStart();
    ASSERT_EQ(answered, 2);
    const QString text = progress->text();
    ASSERT_TRUE(text.startsWith(QStringLiteral("stopped at "))) << text.toStdString();
    const double seconds = text.section(QLatin1Char(' '), -2, -2).toDouble();
    // Without the wait, however slow the machine: the search itself takes
    // a small part of a second.
    EXPECT_LT(seconds, 2.0) << text.toStdString();
}

// A new search keeps the last count on show until the window hears of its
// own first covering; if it is stopped before one, the old count stays.
TEST_F(SearchInWindow, SecondSearchKeepsTheOldCountUntilItsFirstCovering) {
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    PressStart();
    ASSERT_EQ(Caption(), "Opl. 156");

    std::vector<std::string> captions;
    DuringSearch watch([&] {
        if (InSearch(c)) captions.push_back(Caption());
    });
    Click(c.startButton);
    EXPECT_EQ(Caption(), "Opl. 156");
    Click(c.stopButton);
    WaitForSearchEnd();
    for (const std::string& caption : captions) {
        const std::int64_t number = CaptionNumber(caption);
        EXPECT_TRUE(caption == "Opl. 156" || (number >= 1 && number <= State().SolutionCount)) << caption;
    }
    EXPECT_EQ(Caption(), State().SolutionCount == 0 ? "Opl. 156" : SolutionCaption(State().SolutionCount));
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Ready", "Ready"}));
}

TEST_F(SearchInWindow, StopEndsTheSearchAndTheCountStays) {
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    c.boardList->setCurrentIndex(Onion);
    DuringSearch stopAfterFive([&] {
        if (InSearch(c) && State().SolutionCount >= 5) Click(c.stopButton);
    });
    PressStart();

    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_GE(State().SolutionCount, 5);
    EXPECT_LT(State().SolutionCount, 5885);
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

    PressKeyIn(w, Qt::Key_Space);
    EXPECT_EQ(w.focusWidget(), c.copyPictureButton);  // the next in the keyboard order
    WaitForSearchEnd();
    ASSERT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_EQ(w.focusWidget(), c.startButton);

    PressKeyIn(w, Qt::Key_Space);
    WaitForSearchEnd();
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

    PressKeyIn(w, Qt::Key_Space);
    ASSERT_TRUE(c.stopButton->isEnabled());
    c.nonStopBox->setFocus();
    WaitForSearchEnd();
    ASSERT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_EQ(w.focusWidget(), c.nonStopBox);
}

// The board searched stays the chosen one to the end of its search: the
// list takes no choice meanwhile, and a board file opened then only joins
// the list. The coverings browsed after the search are of the board the
// list names.
TEST_F(SearchInWindow, TheBoardListIsLockedDuringASearch) {
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    c.boardList->setCurrentIndex(Onion);
    const QString path = ScratchPath(QStringLiteral("bar.board"));
    WriteFile(path, "tessalune board 2\nname: Bar\npieces: diamonds\nboard:\nXX\n");
    bool opened = false;
    DuringSearch openOnce([&] {
        if (opened || !InSearch(c)) return;
        opened = true;
        EXPECT_FALSE(c.boardList->isEnabled());
        EXPECT_TRUE(Main().OpenBoardFile(path));
    });
    PressStart();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(c.boardList->isEnabled());
    EXPECT_EQ(c.boardList->currentIndex(), Onion);
    EXPECT_EQ(c.boardList->itemText(c.boardList->count() - 1), QStringLiteral("Bar"));
    EXPECT_EQ(Main().Coverings().Size(), 5885);
}

// Closing the window during a search ends the search at its next test of
// the request, without "Ready".
TEST_F(SearchInWindow, ClosingDuringASearchEndsItQuietly) {
    MainWindow& w = Main();
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    c.boardList->setCurrentIndex(Onion);
    Click(c.startButton);
    w.close();
    WaitForSearchEnd();

    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(w.StopRequested());
    EXPECT_LT(State().SolutionCount, 5885);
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
