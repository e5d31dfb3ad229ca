// The solution dialog: how it shows, and how the search pauses in it.

#include "desktop_fixture.h"
#include "solution_caption.h"

namespace tessalune::testing {
namespace {

using SolutionDialogTest = DesktopTest;

// A key pressed where the dialog has its keyboard focus.
void PressKeyIn(QWidget& dialog, Qt::Key key) {
    QWidget* focus = dialog.focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

TEST_F(SolutionDialogTest, Settings) {
    SolutionDialog& d = Dialog();
    EXPECT_EQ(d.windowTitle(), "Solution!");
    EXPECT_EQ(d.size(), QSize(185, 108));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    const Qt::WindowFlags flags = d.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(d.parentWidget(), &Main());
    EXPECT_FALSE(DialogControls().nonStopBox->isChecked());
}

// The first covering pauses the search in the dialog; "Next" goes on, the
// dialog's "Stop" ends the search with the count on show.
TEST_F(SolutionDialogTest, PausesOnEachCoveringUntilNextOrStop) {
    MainWindow& w = Main();
    const MainWindowControls& c = Controls();
    const SolutionDialogControls& dc = DialogControls();
    answerSolution = [&](SolutionDialog& d) {
        EXPECT_EQ(dc.countLabel->text(), c.countLabel->text());
        // Centred over the main window, with the normal cursor.
        EXPECT_LE((d.geometry().center() - w.geometry().center()).manhattanLength(), 1);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        if (State().SolutionCount == 1) {
            // The search waits while the dialog is open.
            QTest::qWait(50);
            EXPECT_EQ(State().SolutionCount, 1);
            EXPECT_EQ(Caption(), "Opl. 1");
            Click(dc.nextButton);
        } else {
            Click(dc.stopButton);
        }
    };
    PressStart();

    EXPECT_EQ(solutionCaptions, (std::vector<std::string>{"Opl. 1", "Opl. 2"}));
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_EQ(Caption(), "Opl. 2");
    EXPECT_EQ(State().SolutionCount, 2);
    EXPECT_TRUE(c.startButton->isEnabled());
    EXPECT_FALSE(c.stopButton->isEnabled());
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Ticking the dialog's box ticks the main window's: no further pause.
TEST_F(SolutionDialogTest, TickingItsBoxSwitchesToNonStop) {
    const MainWindowControls& c = Controls();
    const SolutionDialogControls& dc = DialogControls();
    answerSolution = [&](SolutionDialog&) {
        Click(dc.nonStopBox);
        EXPECT_TRUE(c.nonStopBox->isChecked());
        Click(dc.nextButton);
    };
    PressStart();

    EXPECT_EQ(solutionCaptions, std::vector<std::string>{"Opl. 1"});
    EXPECT_EQ(Caption(), "Opl. 156");
    EXPECT_TRUE(c.nonStopBox->isChecked());
    EXPECT_TRUE(dc.nonStopBox->isChecked());
}

// Each time the dialog shows, its box shows the main window's: unticking the
// main window's box during a non-stop search brings the dialog back with its
// box clear. The box sets the main one to its own state, it does not toggle it.
TEST_F(SolutionDialogTest, ItsBoxShowsTheMainWindowsStateAtEachShowing) {
    const MainWindowControls& c = Controls();
    const SolutionDialogControls& dc = DialogControls();
    std::unique_ptr<DuringSearch> untickMain;
    int showings = 0;
    answerSolution = [&](SolutionDialog&) {
        ++showings;
        EXPECT_FALSE(dc.nonStopBox->isChecked());
        if (showings == 1) {
            Click(dc.nonStopBox);
            Click(dc.nextButton);
            untickMain = std::make_unique<DuringSearch>([&] {
                if (c.nonStopBox->isChecked()) Click(c.nonStopBox);
            });
            return;
        }
        untickMain.reset();
        EXPECT_GT(State().SolutionCount, 1);
        EXPECT_FALSE(c.nonStopBox->isChecked());
        Click(dc.nonStopBox);
        EXPECT_TRUE(dc.nonStopBox->isChecked());
        EXPECT_TRUE(c.nonStopBox->isChecked());
        Click(dc.nonStopBox);
        EXPECT_FALSE(dc.nonStopBox->isChecked());
        EXPECT_FALSE(c.nonStopBox->isChecked());
        Click(dc.stopButton);
    };
    PressStart();

    EXPECT_EQ(showings, 2);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_EQ(Caption(), SolutionCaption(State().SolutionCount));
}

// Ticked in the dialog and cleared in the main window after that search, the
// box shows clear in the next search, which pauses.
TEST_F(SolutionDialogTest, ItsBoxIsClearAfterTheMainOneWasClearedBetweenSearches) {
    const MainWindowControls& c = Controls();
    const SolutionDialogControls& dc = DialogControls();
    answerSolution = [&](SolutionDialog&) {
        Click(dc.nonStopBox);
        Click(dc.nextButton);
    };
    PressStart();
    ASSERT_EQ(Caption(), "Opl. 156");
    ASSERT_TRUE(c.nonStopBox->isChecked());

    Click(c.nonStopBox);
    ASSERT_FALSE(c.nonStopBox->isChecked());
    bool boxTickedAtShowing = true;
    answerSolution = [&](SolutionDialog&) {
        boxTickedAtShowing = dc.nonStopBox->isChecked();
        Click(dc.stopButton);
    };
    PressStart();

    EXPECT_EQ(solutionCaptions, (std::vector<std::string>{"Opl. 1", "Opl. 1"}));
    EXPECT_FALSE(boxTickedAtShowing);
    EXPECT_EQ(State().SolutionCount, 1);
    EXPECT_FALSE(c.nonStopBox->isChecked());
}

// Enter is Next wherever the focus is: on Next, on the box just ticked or
// cleared, on Stop. Space on Stop stops; "Next" has the focus again at the
// next showing.
TEST_F(SolutionDialogTest, EnterGoesOnWhereverTheFocusIs) {
    const SolutionDialogControls& dc = DialogControls();
    std::vector<QWidget*> focusAtEnter;
    answerSolution = [&](SolutionDialog& d) {
        EXPECT_EQ(d.focusWidget(), dc.nextButton);
        const std::size_t showing = solutionCaptions.size();
        if (showing == 2) {  // the box, ticked and cleared again
            PressKeyIn(d, Qt::Key_Tab);
            PressKeyIn(d, Qt::Key_Space);
            PressKeyIn(d, Qt::Key_Space);
        } else if (showing == 3) {
            PressKeyIn(d, Qt::Key_Tab);
            PressKeyIn(d, Qt::Key_Tab);
        } else if (showing == 4) {
            PressKeyIn(d, Qt::Key_Tab);
            PressKeyIn(d, Qt::Key_Tab);
            ASSERT_EQ(d.focusWidget(), dc.stopButton);
            PressKeyIn(d, Qt::Key_Space);
            return;
        }
        focusAtEnter.push_back(d.focusWidget());
        PressKeyIn(d, Qt::Key_Return);
    };
    PressStart();

    EXPECT_EQ(solutionCaptions, (std::vector<std::string>{"Opl. 1", "Opl. 2", "Opl. 3", "Opl. 4"}));
    EXPECT_EQ(focusAtEnter, (std::vector<QWidget*>{dc.nextButton, dc.nonStopBox, dc.stopButton}));
    EXPECT_EQ(State().SolutionCount, 4);
    EXPECT_FALSE(Controls().nonStopBox->isChecked());
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
}

}  // namespace
}  // namespace tessalune::testing
