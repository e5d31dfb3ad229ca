// The solution dialog: how it shows, and how the search pauses in it.

#include "desktop_fixture.h"

namespace tessalune::testing {
namespace {

using SolutionDialog = DesktopTest;

TEST_F(SolutionDialog, Settings) {
    TfrmHoera& d = Dialog();
    EXPECT_EQ(d.windowTitle(), "Solution!");
    EXPECT_EQ(d.size(), QSize(185, 108));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    const Qt::WindowFlags flags = d.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(d.chbNonStop->isChecked());
}

// The first covering pauses the search in the dialog; "Next" goes on, the
// dialog's "Stop" ends the search with the count on show.
TEST_F(SolutionDialog, PausesOnEachCoveringUntilNextOrStop) {
    TfrmTessalune& w = Main();
    answerSolution = [&](TfrmHoera& d) {
        EXPECT_EQ(d.lblOplNr->text(), w.lblOplNr->text());
        // Centred over the main window, with the normal cursor.
        EXPECT_LE((d.geometry().center() - w.geometry().center()).manhattanLength(), 1);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        if (w.Solver.SolutionCount == 1) {
            // The search waits while the dialog is open.
            QTest::qWait(50);
            EXPECT_EQ(w.Solver.SolutionCount, 1);
            EXPECT_EQ(Caption(), "Opl. 1");
            Click(d.cmdOk);
        } else {
            Click(d.cmdCancel);
        }
    };
    PressStart();

    EXPECT_EQ(solutionCaptions, (std::vector<std::string>{"Opl. 1", "Opl. 2"}));
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_EQ(Caption(), "Opl. 2");
    EXPECT_EQ(w.Solver.SolutionCount, 2);
    EXPECT_TRUE(w.cmdStart->isEnabled());
    EXPECT_FALSE(w.cmdStop->isEnabled());
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Ticking the dialog's box ticks the main window's: no further pause.
TEST_F(SolutionDialog, TickingItsBoxSwitchesToNonStop) {
    TfrmTessalune& w = Main();
    answerSolution = [&](TfrmHoera& d) {
        Click(d.chbNonStop);
        EXPECT_TRUE(w.chbNonStop->isChecked());
        Click(d.cmdOk);
    };
    PressStart();

    EXPECT_EQ(solutionCaptions, std::vector<std::string>{"Opl. 1"});
    EXPECT_EQ(Caption(), "Opl. 156");
    EXPECT_TRUE(w.chbNonStop->isChecked());
    EXPECT_TRUE(Dialog().chbNonStop->isChecked());
}

// The dialog's box keeps its own state: unticking the main window's box
// during a non-stop search brings the dialog back with its box still ticked;
// the box copies its state, it does not toggle the main one.
TEST_F(SolutionDialog, ItsBoxKeepsItsOwnState) {
    TfrmTessalune& w = Main();
    std::unique_ptr<DuringSearch> untickMain;
    int showings = 0;
    answerSolution = [&](TfrmHoera& d) {
        ++showings;
        if (showings == 1) {
            Click(d.chbNonStop);
            Click(d.cmdOk);
            untickMain = std::make_unique<DuringSearch>([&] {
                if (w.chbNonStop->isChecked()) Click(w.chbNonStop);
            });
            return;
        }
        untickMain.reset();
        EXPECT_GT(w.Solver.SolutionCount, 1);
        EXPECT_TRUE(d.chbNonStop->isChecked());
        EXPECT_FALSE(w.chbNonStop->isChecked());
        Click(d.chbNonStop);
        EXPECT_FALSE(d.chbNonStop->isChecked());
        EXPECT_FALSE(w.chbNonStop->isChecked());
        Click(d.chbNonStop);
        EXPECT_TRUE(d.chbNonStop->isChecked());
        EXPECT_TRUE(w.chbNonStop->isChecked());
        Click(d.cmdCancel);
    };
    PressStart();

    EXPECT_EQ(showings, 2);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_EQ(Caption(), SolutionCaption(w.Solver.SolutionCount));
}

}  // namespace
}  // namespace tessalune::testing
