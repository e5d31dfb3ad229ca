// The panel beside the picture on its own: the progress and browsing texts,
// stepping through the coverings by its buttons, its number box and the
// window's keys, within bounds, and what it lets the user do while a search
// runs and after.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <vector>

#include "covering_panel.h"

namespace tessalune::testing {
namespace {

using namespace std::chrono_literals;

// Shares and times are cut, not rounded: 0.376 gives 37%, and 4'560 ms gives 4.5 s. Below ten
// seconds the time has one decimal; from 10'000 ms on it is whole seconds, without minutes or
// hours, so 3'600'500 ms reads 3600 s. A share below zero counts as 0%.
TEST(ProgressText, PercentRoundedDownAndTime) {
    struct Case {
        double share;
        std::chrono::milliseconds spent;
        const char* text;
    };
    for (const Case& test : {
             Case{0.0, 0ms, "0% done, 0.0 s"},
             Case{0.376, 12'345ms, "37% done, 12 s"},
             Case{0.999, 4'560ms, "99% done, 4.5 s"},     // 100% only for all of it
             Case{0.9999999, 9'999ms, "99% done, 9.9 s"},  // never rounded up to ten
             Case{1.0, 10'000ms, "100% done, 10 s"},
             Case{1.0, 3'600'500ms, "100% done, 3600 s"},
             Case{-0.1, 5ms, "0% done, 0.0 s"},
         }) {
        // The loop shares one EXPECT line, so the expected text doubles as the name of the failing
        // case.
        SCOPED_TRACE(test.text);
        EXPECT_EQ(ProgressText(test.share, test.spent).toStdString(), test.text);
    }
}

// False as the third argument adds "kept" after the count, and true as the fourth adds "distinct".
// A count of 0 has a wording of its own instead of "covering 0 of 0".
TEST(BrowseCaption, NumberOfCount) {
    EXPECT_EQ(BrowseCaption(12, 156).toStdString(), "covering 12 of 156");
    EXPECT_EQ(BrowseCaption(1, 1).toStdString(), "covering 1 of 1");
    EXPECT_EQ(BrowseCaption(0, 0).toStdString(), "no coverings");
    EXPECT_EQ(BrowseCaption(12, 500000, false).toStdString(), "covering 12 of 500000 kept");
    EXPECT_EQ(BrowseCaption(12, 156, true, true).toStdString(), "covering 12 of 156 distinct");
    EXPECT_EQ(BrowseCaption(0, 0, true, true).toStdString(), "no distinct coverings");
}

// Borrowed pointers to the panel's child widgets, valid only as long as the panel lives.
struct PanelControls {
    QLabel* progressLabel;
    QLabel* distinctLabel;
    QLabel* browseLabel;
    QToolButton* firstButton;
    QToolButton* previousButton;
    QToolButton* nextButton;
    QToolButton* lastButton;
    QSpinBox* numberBox;
    QPushButton* saveCoveringsButton;
    QPushButton* savePictureButton;

    // findChild matches both the object name and the widget type, at any depth, and gives null
    // when either differs. Renaming a widget in the panel or changing its class therefore has to
    // be repeated here.
    explicit PanelControls(const QWidget& panel)
        : progressLabel(panel.findChild<QLabel*>("progressLabel")),
          distinctLabel(panel.findChild<QLabel*>("distinctLabel")),
          browseLabel(panel.findChild<QLabel*>("browseLabel")),
          firstButton(panel.findChild<QToolButton*>("firstButton")),
          previousButton(panel.findChild<QToolButton*>("previousButton")),
          nextButton(panel.findChild<QToolButton*>("nextButton")),
          lastButton(panel.findChild<QToolButton*>("lastButton")),
          numberBox(panel.findChild<QSpinBox*>("numberBox")),
          saveCoveringsButton(panel.findChild<QPushButton*>("saveCoveringsButton")),
          savePictureButton(panel.findChild<QPushButton*>("savePictureButton")) {}

    // SetUp asserts this once, so the tests can use each pointer without a null check of their
    // own.
    bool Complete() const {
        return progressLabel && distinctLabel && browseLabel && firstButton && previousButton && nextButton &&
               lastButton && numberBox && saveCoveringsButton && savePictureButton;
    }
};

// The panel in a window of its own, beside a button that has the focus, as
// Start has it after a search; records what the panel asks for.
class CoveringPanelTest : public ::testing::Test {
protected:
    // A failed ASSERT in here keeps the test body from running, so no test goes on with a missing
    // control or an inactive window.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(focus_);
        layout->addWidget(panel_);
        ASSERT_TRUE(controls_.Complete());
        // The connections have no receiver object and last until the panel is destroyed. That is
        // sound because chosen and requests are declared before window_, so they are destroyed
        // after it and the panel it owns.
        QObject::connect(panel_, &CoveringPanel::CoveringChosen, [this](int n) { chosen.push_back(n); });
        QObject::connect(panel_, &CoveringPanel::SaveCoveringsRequested, [this] { requests.push_back("coverings"); });
        QObject::connect(panel_, &CoveringPanel::SavePictureRequested, [this] { requests.push_back("picture"); });
        window_.show();
        window_.activateWindow();
        // Keyboard focus and window shortcuts work only in the active window, and activation may
        // come later than the call that asks for it; without the wait, key presses could go
        // nowhere.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        // With the focus outside the panel, the keys the tests press must reach it through the
        // window.
        focus_->setFocus();
    }

    // A search that found count coverings, over.
    void Searched(int count) {
        panel_->SearchStarted();
        panel_->SearchEnded(count);
        // Each test then sees only the choices made by its own steps.
        chosen.clear();
    }

    // The keys go to whichever widget has the focus, as a user's would: the Start button, unless a
    // test has moved the focus.
    void Press(QKeySequence keys) { QTest::keySequence(window_.focusWidget(), keys); }
    std::string Caption() const { return controls_.browseLabel->text().toStdString(); }

    CoveringPanel& Panel() { return *panel_; }
    const PanelControls& Controls() const { return controls_; }

    // The numbers from CoveringChosen in the order they came, so a signal sent twice shows up as
    // two entries.
    std::vector<int> chosen;
    std::vector<std::string> requests;

private:
    // The declaration order matters: window_ must exist before the two widgets that take it as
    // their parent, and panel_ before controls_, which searches its children. The window deletes
    // both widgets, so nothing here does.
    QWidget window_;
    QPushButton* focus_ = new QPushButton(QStringLiteral("Start"), &window_);
    CoveringPanel* panel_ = new CoveringPanel(&window_);
    PanelControls controls_{*panel_};
};

TEST_F(CoveringPanelTest, NothingToBrowseOrSaveBeforeASearch) {
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(Panel().Count(), 0);
    EXPECT_EQ(Panel().Current(), 0);
    const PanelControls& c = Controls();
    for (QWidget* control : std::vector<QWidget*>{c.firstButton, c.lastButton, c.numberBox, c.saveCoveringsButton})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(Controls().savePictureButton->isEnabled());  // the outline on show
    Press(QKeySequence(Qt::Key_End));
    Press(QKeySequence(Qt::CTRL | Qt::Key_S));
    Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Of the three keys pressed, only Ctrl+Shift+S has something to act on: End has no covering to
    // go to, and Ctrl+S has no list to save.
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(requests, std::vector<std::string>{"picture"});
}

// After a search the last covering is on show; each key and each button
// goes where it says, and never beyond the first or the last.
TEST_F(CoveringPanelTest, StepsByKeysAndButtonsWithinBounds) {
    Searched(25);
    EXPECT_EQ(Caption(), "covering 25 of 25");
    EXPECT_EQ(Controls().numberBox->value(), 25);
    EXPECT_FALSE(Controls().nextButton->isEnabled());
    EXPECT_FALSE(Controls().lastButton->isEnabled());
    EXPECT_TRUE(Controls().firstButton->isEnabled());

    struct Step {
        const char* what;
        std::function<void()> act;
        int expected;
    };
    // Both helpers return an action to be run later, in the loop. They capture their argument by
    // value, since it is gone by the time the action runs.
    auto key = [this](Qt::Key k) { return [this, k] { Press(QKeySequence(k)); }; };
    auto click = [](QToolButton* b) { return [b] { QTest::mouseClick(b, Qt::LeftButton); }; };
    const PanelControls& c = Controls();
    // The steps form a chain: each starts where the one before it ended, so inserting or moving
    // one changes the expected numbers after it. A page is ten coverings, cut off at the ends: 24,
    // 14, 4, then 1 instead of -6; and 2, 12, 22, then 25 instead of 32.
    const std::vector<Step> steps = {
        {"Right at the last", key(Qt::Key_Right), 25},
        {"PgDn at the last", key(Qt::Key_PageDown), 25},
        {"Left", key(Qt::Key_Left), 24},
        {"PgUp", key(Qt::Key_PageUp), 14},
        {"PgUp", key(Qt::Key_PageUp), 4},
        {"PgUp near the first", key(Qt::Key_PageUp), 1},
        {"Left at the first", key(Qt::Key_Left), 1},
        {"Right", key(Qt::Key_Right), 2},
        {"PgDn", key(Qt::Key_PageDown), 12},
        {"PgDn", key(Qt::Key_PageDown), 22},
        {"PgDn near the last", key(Qt::Key_PageDown), 25},
        {"Home", key(Qt::Key_Home), 1},
        {"End", key(Qt::Key_End), 25},
        {"first button", click(c.firstButton), 1},
        {"next button", click(c.nextButton), 2},
        {"last button", click(c.lastButton), 25},
        {"previous button", click(c.previousButton), 24},
        {"number box", [&] { c.numberBox->setValue(7); }, 7},
        {"number box beyond the last", [&] { c.numberBox->setValue(99); }, 25},
    };
    // The position before the step, which tells a real move from one that goes nowhere. "Right at
    // the last" expects 25 while 25 is shown, so nothing may be heard; "Left" expects 24, so
    // exactly {24} is.
    int shown = 25;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        chosen.clear();
        step.act();
        EXPECT_EQ(Panel().Current(), step.expected);
        EXPECT_EQ(Caption(), "covering " + std::to_string(step.expected) + " of 25");
        // The box follows the keys and buttons too; if that update were taken for a choice of the
        // user's, the number would be heard twice.
        EXPECT_EQ(c.numberBox->value(), step.expected);
        // Heard once per change, never for a step that goes nowhere.
        EXPECT_EQ(chosen, step.expected == shown ? std::vector<int>{} : std::vector<int>{step.expected});
        EXPECT_EQ(c.firstButton->isEnabled(), step.expected > 1);
        EXPECT_EQ(c.previousButton->isEnabled(), step.expected > 1);
        EXPECT_EQ(c.nextButton->isEnabled(), step.expected < 25);
        EXPECT_EQ(c.lastButton->isEnabled(), step.expected < 25);
        shown = step.expected;
    }
}

// A number typed into the box counts once it is entered.
TEST_F(CoveringPanelTest, TypedNumberGoesThereOnEnter) {
    Searched(156);
    QSpinBox* box = Controls().numberBox;
    box->setFocus();
    // The digits replace the 156 standing in the box instead of being added to it.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("120"));
    // On the way to 120 the box holds 1 and 12, both valid numbers, and neither may be chosen.
    EXPECT_TRUE(chosen.empty()) << "a number was chosen while it was typed";
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(chosen, std::vector<int>{120});
    EXPECT_EQ(Caption(), "covering 120 of 156");
    // Home and End stay the box's own while it has the focus.
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(Panel().Current(), 120);
}

TEST_F(CoveringPanelTest, SearchWithoutCoveringsHasNothingToStepThrough) {
    Searched(0);
    EXPECT_EQ(Caption(), "no coverings");
    Press(QKeySequence(Qt::Key_Home));
    Press(QKeySequence(Qt::Key_Left));
    // With a count of 0 even the first covering is out of bounds, so a direct call must be ignored
    // like the keys.
    Panel().GoTo(1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(Controls().numberBox->isEnabled());
    EXPECT_TRUE(Controls().saveCoveringsButton->isEnabled());  // a list of none
}

// While a search runs, browsing and saving are idle; a new search and
// another board clear what the last one found.
TEST_F(CoveringPanelTest, IdleDuringASearchAndClearedAfter) {
    Searched(30);
    // A position, and below it a distinct count, give the new search something to clear.
    Panel().GoTo(10);
    Panel().ShowDistinct(28);
    // GoTo(10) reported a choice of its own, which would spoil the check for silence during the
    // search.
    chosen.clear();

    Panel().SearchStarted();
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(Controls().distinctLabel->text(), "");
    EXPECT_TRUE(Panel().Searching());
    for (Qt::Key k : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown})
        Press(QKeySequence(k));
    Press(QKeySequence(Qt::CTRL | Qt::Key_S));
    Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Called directly, this passes by the disabled controls: the panel itself has to refuse while
    // searching.
    Panel().GoTo(3);
    EXPECT_TRUE(chosen.empty());
    // Saving the picture is refused as well, though it is possible before any search.
    EXPECT_TRUE(requests.empty());
    // All but the switch to distinct coverings, which applies when the search ends.
    for (QWidget* control : Panel().findChildren<QAbstractButton*>())
        EXPECT_EQ(control->isEnabled(), control->objectName() == "distinctOnlyBox") << control->objectName().toStdString();
    // A spin box is no QAbstractButton, so the loop above does not cover it.
    EXPECT_FALSE(Controls().numberBox->isEnabled());

    Panel().ShowProgress(0.5, 1'000ms);
    EXPECT_EQ(Controls().progressLabel->text(), "50% done, 1.0 s");
    Panel().ShowProgress(0.49, 1'100ms);  // an estimate that dips is not shown going back
    EXPECT_EQ(Controls().progressLabel->text(), "50% done, 1.1 s");
    Panel().SearchEnded(40);
    // The new search starts at its own last covering, not at the 10 chosen before it.
    EXPECT_EQ(Caption(), "covering 40 of 40");
    EXPECT_EQ(Controls().progressLabel->text(), "50% done, 1.1 s");  // stays after the search

    Panel().Forget();
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(Panel().Count(), 0);
    EXPECT_EQ(Controls().progressLabel->text(), "");
    Press(QKeySequence(Qt::Key_Home));
    Press(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The list has not been cleared since the search began, so this also shows that SearchEnded
    // and Forget report no choice themselves.
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(requests.empty());
}

TEST_F(CoveringPanelTest, SaveKeysAndButtonsAfterASearch) {
    Searched(3);
    Press(QKeySequence(Qt::CTRL | Qt::Key_S));
    Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QTest::mouseClick(Controls().saveCoveringsButton, Qt::LeftButton);
    QTest::mouseClick(Controls().savePictureButton, Qt::LeftButton);
    // Each key and its button end in the same signal, sent once per press, so the two pairs read
    // alike.
    EXPECT_EQ(requests, (std::vector<std::string>{"coverings", "picture", "coverings", "picture"}));
}

TEST_F(CoveringPanelTest, DistinctCountTexts) {
    QLabel* label = Controls().distinctLabel;
    Panel().ShowDistinctCounting();
    EXPECT_EQ(label->text(), "counting distinct...");
    Panel().ShowDistinct(749);
    EXPECT_EQ(label->text(), "749 distinct");
    Panel().ShowDistinctFailed(QStringLiteral("too many cells"));
    EXPECT_EQ(label->text(), "distinct not counted: too many cells");

    // A list of the distinct coverings says how far it is, until it is shown.
    Panel().ShowDistinctListing();
    EXPECT_EQ(Caption(), "listing distinct...");
    Panel().ShowListingShare(0.374);
    EXPECT_EQ(Caption(), "listing distinct... 37%");
    Panel().ShowCoverings(3, true, true, 1);
    Panel().ShowListingShare(0.5);
    EXPECT_EQ(Caption().find("listing"), std::string::npos) << Caption();
}

}  // namespace
}  // namespace tessalune::testing
