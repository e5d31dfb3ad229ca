// The search run from the main window: what the window shows before, during
// and after it, and the ways it ends.

#include <QClipboard>

#include "canvas_image.h"
#include "desktop_fixture.h"
#include "last_covering_picture.h"

namespace tessalune::testing {
namespace {

using SearchInWindow = DesktopTest;

constexpr int Onion = 0;  // a long search: many chances to act during it
constexpr int Diamond = 1;

// The board image as it paints itself on screen.
QImage OnScreen(TBoardImage& image) { return image.grab().toImage().convertToFormat(QImage::Format_RGB32); }

int PiecesOnBoard(const TSolver& solver) {
    int count = 0;
    for (int p = 1; p <= PieceCount; ++p) count += solver.PieceUsed[p] ? 1 : 0;
    return count;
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
    EXPECT_EQ(OnScreen(*w.imgVeld), ImageOf(LastCoveringPicture(Diamond)));
}

// Whenever the window lets events through during a non-stop search, it shows
// the last covering found so far, and "Copy pict." copies that picture.
TEST_F(SearchInWindow, CopyPictureDuringANonStopSearchCopiesTheLastCoveringFound) {
    TfrmTessalune& w = Main();
    w.chbNonStop->setChecked(true);
    w.cmbPuzzels->setCurrentIndex(Onion);
    int copiedAt = 0;
    QImage shown;
    DuringSearch copyOnce([&] {
        if (copiedAt != 0 || !w.cmdStop->isEnabled() || w.Solver.SolutionCount < 3) return;
        copiedAt = w.Solver.SolutionCount;
        EXPECT_EQ(Caption(), SolutionCaption(copiedAt));
        Click(w.cmdClipImage);
        shown = OnScreen(*w.imgVeld);
        Click(w.cmdStop);
    });
    PressStart();

    ASSERT_NE(copiedAt, 0);
    const QImage expected = ImageOf(CoveringPicture(Onion, copiedAt));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(shown, expected);
}

// Clearing "Non-stop processing" during a search: the dialog comes at the
// next covering, with the main window showing that covering and its count.
TEST_F(SearchInWindow, DialogAfterNonStopIsClearedShowsItsCovering) {
    TfrmTessalune& w = Main();
    w.chbNonStop->setChecked(true);
    w.cmbPuzzels->setCurrentIndex(Onion);
    int clearedAt = 0;
    DuringSearch clearNonStop([&] {
        if (!w.chbNonStop->isChecked() || w.Solver.SolutionCount < 3) return;
        clearedAt = w.Solver.SolutionCount;
        Click(w.chbNonStop);
    });
    int shownAt = 0;
    answerSolution = [&](TfrmHoera& d) {
        shownAt = w.Solver.SolutionCount;
        EXPECT_EQ(Caption(), SolutionCaption(shownAt));
        EXPECT_EQ(d.lblOplNr->text().toStdString(), SolutionCaption(shownAt));
        EXPECT_EQ(OnScreen(*w.imgVeld), ImageOf(CoveringPicture(Onion, shownAt)));
        Click(d.cmdCancel);
    };
    PressStart();

    EXPECT_GE(clearedAt, 3);
    EXPECT_EQ(shownAt, clearedAt + 1);
    EXPECT_EQ(solutionCaptions.size(), 1u);
}

// A search also lets events through where it works deep in the tree, and a
// Stop clicked there ends it with that partial covering on the board.
TEST_F(SearchInWindow, StopTakesEffectDeepInTheTree) {
    TfrmTessalune& w = Main();
    w.chbNonStop->setChecked(true);
    w.EventIntervalMs = 0;  // every chance to let events through is taken
    int piecesAtStop = 0;
    TBoard boardAtStop{};
    DuringSearch stopDeep([&] {
        if (piecesAtStop != 0 || !w.cmdStop->isEnabled() || PiecesOnBoard(w.Solver) < 6) return;
        piecesAtStop = PiecesOnBoard(w.Solver);
        boardAtStop = w.Solver.Board;
        Click(w.cmdStop);
    });
    PressStart();

    ASSERT_GE(piecesAtStop, 6);
    EXPECT_EQ(PiecesOnBoard(w.Solver), piecesAtStop);
    EXPECT_EQ(w.Solver.Board, boardAtStop);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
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
    w.EventIntervalMs = 0;  // the click must land between the 5th and the last covering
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
    w.cmbPuzzels->setCurrentIndex(Onion);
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
