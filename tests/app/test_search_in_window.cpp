// The search run from the main window: what the window shows before, during
// and after it, and the ways it ends.

#include "desktop_fixture.h"
#include "last_covering_picture.h"

namespace tessalune::testing {
namespace {

using SearchInWindow = DesktopTest;

constexpr int Diamond = 1;

QImage ImageOf(const TCanvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                  QImage::Format_RGB32)
        .copy();
}

TEST_F(SearchInWindow, NonStopSearchOfDiamondShape) {
    TfrmTessalune& w = Main();
    w.chbNonStop->setChecked(true);

    int ticks = 0;
    DuringSearch watch([&] {
        if (!w.cmdStop->isEnabled() || w.Solver.StopFlag) return;  // not in the search loop
        ++ticks;
        EXPECT_FALSE(w.cmdStart->isEnabled());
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
    EXPECT_TRUE(solutionCaptions.empty());
    EXPECT_TRUE(w.cmdStart->isEnabled());
    EXPECT_FALSE(w.cmdStop->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.imgVeld->Picture(), ImageOf(LastCoveringPicture(Diamond)));
}

// A new search keeps the last count on show until its own first covering; if
// it is stopped before one, the old count stays.
TEST_F(SearchInWindow, SecondSearchKeepsTheOldCountUntilItsFirstCovering) {
    TfrmTessalune& w = Main();
    w.chbNonStop->setChecked(true);
    PressStart();
    ASSERT_EQ(Caption(), "Opl. 156");

    bool sawOldCount = false;
    DuringSearch stopBeforeFirstCovering([&] {
        if (!w.cmdStop->isEnabled() || w.Solver.StopFlag) return;
        ASSERT_EQ(w.Solver.SolutionCount, 0);
        sawOldCount = Caption() == "Opl. 156";
        Click(w.cmdStop);
    });
    PressStart();
    EXPECT_TRUE(sawOldCount);
    EXPECT_EQ(Caption(), "Opl. 156");
    EXPECT_EQ(w.Solver.SolutionCount, 0);
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Ready", "Ready"}));
}

TEST_F(SearchInWindow, StopEndsTheSearchAndTheCountStays) {
    TfrmTessalune& w = Main();
    w.chbNonStop->setChecked(true);
    DuringSearch stopAfterFive([&] {
        if (w.cmdStop->isEnabled() && w.Solver.SolutionCount >= 5) Click(w.cmdStop);
    });
    PressStart();

    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_GE(w.Solver.SolutionCount, 5);
    EXPECT_LT(w.Solver.SolutionCount, 156);
    EXPECT_EQ(Caption(), SolutionCaption(w.Solver.SolutionCount));
    EXPECT_TRUE(w.cmdStart->isEnabled());
    EXPECT_FALSE(w.cmdStop->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Closing the window during a search ends the search at its next loop test,
// without "Ready".
TEST_F(SearchInWindow, ClosingDuringASearchEndsItQuietly) {
    TfrmTessalune& w = Main();
    w.chbNonStop->setChecked(true);
    w.cmbPuzzels->setCurrentIndex(0);  // a long search
    bool closed = false;
    DuringSearch closeOnce([&] {
        if (!closed && w.cmdStop->isEnabled()) {
            closed = true;
            w.close();
        }
    });
    PressStart();

    EXPECT_TRUE(closed);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(w.Solver.StopFlag);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tessalune::testing
