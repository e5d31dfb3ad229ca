// The coverings the main window keeps: stepping back through them after a
// search by the panel's buttons and the window's keys, saving them as the
// command line lists them, saving the picture on show, the distinct count
// after a complete search, and the progress of a search.

#include <signal.h>
#include <sys/resource.h>

#include <QCheckBox>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSpinBox>
#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "board_texts.h"
#include "canvas_image.h"
#include "catalogue/board_list.h"
#include "covering_drawings.h"
#include "covering_files.h"
#include "covering_panel.h"
#include "desktop_fixture.h"
#include "picture/board_sheet.h"
#include "picture/board_svg.h"
#include "search/coverings.h"
#include "search/distinct_coverings.h"
#include "search/exact_cover/kind_coverings.h"
#include "session/covering_picture.h"

namespace tessalune::testing {
namespace {

using namespace std::chrono_literals;

constexpr int Onion = 0;  // a long search: many chances to act during it
constexpr int Diamond = 1;
constexpr int Harmonica = 4;

// What tessalune-cli list prints for the board.
std::string CommandLineList(const BoardDefinition& board) {
    std::string text;
    const std::int64_t listed = ForEachCovering(board, [&](const Covering& covering) {
        text += CoveringText(board, covering) + '\n';
        return true;
    });
    return text + ListedLine(listed) + '\n';
}

struct PanelControls {
    CoveringPanel* panel;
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
    QPushButton* saveSheetButton;
    QCheckBox* distinctOnlyBox;

    explicit PanelControls(const QWidget& window)
        : panel(Child<CoveringPanel>(window, "coveringPanel")),
          progressLabel(Child<QLabel>(window, "progressLabel")),
          distinctLabel(Child<QLabel>(window, "distinctLabel")),
          browseLabel(Child<QLabel>(window, "browseLabel")),
          firstButton(Child<QToolButton>(window, "firstButton")),
          previousButton(Child<QToolButton>(window, "previousButton")),
          nextButton(Child<QToolButton>(window, "nextButton")),
          lastButton(Child<QToolButton>(window, "lastButton")),
          numberBox(Child<QSpinBox>(window, "numberBox")),
          saveCoveringsButton(Child<QPushButton>(window, "saveCoveringsButton")),
          savePictureButton(Child<QPushButton>(window, "savePictureButton")),
          saveSheetButton(Child<QPushButton>(window, "saveSheetButton")),
          distinctOnlyBox(Child<QCheckBox>(window, "distinctOnlyBox")) {}
};

class CoveringsInWindow : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        panel_ = std::make_unique<PanelControls>(Main());
    }

    const PanelControls& Panel() const { return *panel_; }
    std::string BrowseCaption() const { return panel_->browseLabel->text().toStdString(); }
    std::string Distinct() const { return panel_->distinctLabel->text().toStdString(); }
    std::string Progress() const { return panel_->progressLabel->text().toStdString(); }
    const KeptCoverings& Kept() { return Main().Coverings(); }

    // A non-stop search of the board at the index of the list.
    void SearchNonStop(int board) {
        Controls().nonStopBox->setChecked(true);
        Controls().boardList->setCurrentIndex(board);
        PressStart();
    }
    // Keys pressed where the window has its keyboard focus.
    void Press(QKeySequence keys) {
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
        QWidget* focus = Main().focusWidget();
        QTest::keySequence(focus != nullptr ? focus : &Main(), keys);
    }
    QImage Shown() const { return Controls().boardImage->Picture(); }
    // Saves the sheet with "Save sheet..." and waits for it to be written.
    // A non-stop search of the onion board, stopped once it has found more
    // than the given number of coverings.
    void SearchOnionPast(int found) {
        const MainWindowControls& c = Controls();
        c.nonStopBox->setChecked(true);
        c.boardList->setCurrentIndex(Onion);
        DuringSearch stopPast([&] {
            if (c.stopButton->isEnabled() && !Main().StopRequested() && State().SolutionCount > found)
                Click(c.stopButton);
        });
        PressStart();
        ASSERT_GT(Kept().Size(), found);
    }

    void SaveSheet() {
        Click(Panel().saveSheetButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Main().WritingSheet(); }, SearchTimeoutMs));
    }
    // Waits for the distinct count to end and its result to arrive.
    bool DistinctCountDone() {
        return QTest::qWaitFor([&] { return !Main().DistinctCountBusy(); }, 60'000);
    }

    // Answers the save dialogs with the path, noting what they offered.
    void ChooseFile(const QString& path, std::function<void(QFileDialog&)> before = {}) {
        answerFileDialog = [this, path, before](QFileDialog& dialog) {
            offered = {dialog.windowTitle().toStdString(), dialog.objectName().toStdString(),
                       QFileInfo(dialog.selectedFiles().value(0)).fileName().toStdString(),
                       dialog.defaultSuffix().toStdString(), dialog.acceptMode() == QFileDialog::AcceptSave,
                       dialog.isSizeGripEnabled()};
            if (before) before(dialog);
            return path;
        };
    }
    struct Offered {
        std::string title, objectName, fileName, suffix;
        bool saves = false;
        bool resizable = false;
    } offered;

private:
    std::unique_ptr<PanelControls> panel_;
};

// After a search the last covering found is on show; the keys and the
// buttons step through all of them, each shown as it was when found, and
// never beyond the first or the last.
TEST_F(CoveringsInWindow, SteppingThroughTheCoveringsOfASearch) {
    ASSERT_NO_FATAL_FAILURE(SearchNonStop(Diamond));
    ASSERT_EQ(Kept().Size(), 156);
    EXPECT_EQ(BrowseCaption(), "covering 156 of 156");
    EXPECT_EQ(Caption(), "Opl. 156");
    EXPECT_EQ(Shown(), ImageOf(LastCoveringDrawing(Diamond)));
    ASSERT_EQ(Main().focusWidget(), Controls().startButton);

    struct Step {
        const char* what;
        std::function<void()> act;
        int number;
    };
    const PanelControls& p = Panel();
    auto key = [this](Qt::Key k) { return [this, k] { Press(QKeySequence(k)); }; };
    auto click = [](QWidget* w) { return [w] { Click(w); }; };
    const std::vector<Step> steps = {
        {"Right at the last", key(Qt::Key_Right), 156},
        {"Home", key(Qt::Key_Home), 1},
        {"Left at the first", key(Qt::Key_Left), 1},
        {"PgUp at the first", key(Qt::Key_PageUp), 1},
        {"Right", key(Qt::Key_Right), 2},
        {"PgDn", key(Qt::Key_PageDown), 12},
        {"PgUp", key(Qt::Key_PageUp), 2},
        {"End", key(Qt::Key_End), 156},
        {"PgDn at the last", key(Qt::Key_PageDown), 156},
        {"Left", key(Qt::Key_Left), 155},
        {"first button", click(p.firstButton), 1},
        {"next button", click(p.nextButton), 2},
        {"last button", click(p.lastButton), 156},
        {"previous button", click(p.previousButton), 155},
        {"number", [&] { p.numberBox->setValue(100); }, 100},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(BrowseCaption(), "covering " + std::to_string(step.number) + " of 156");
        EXPECT_EQ(Shown(), ImageOf(CoveringDrawing(Diamond, step.number)));
        EXPECT_EQ(Controls().boardImage->grab().toImage().convertToFormat(QImage::Format_RGB32), Shown());
    }
    EXPECT_EQ(Caption(), "Opl. 156");  // the count stays as the search left it
    EXPECT_TRUE(messages.size() == 1 && questions.empty());
}

// While a search runs, browsing is idle: the keys and the panel leave the
// covering found last on show, and the coverings found so far are kept.
TEST_F(CoveringsInWindow, BrowsingIsIdleDuringASearch) {
    const MainWindowControls& c = Controls();
    ASSERT_NO_FATAL_FAILURE(SearchNonStop(Diamond));
    Press(QKeySequence(Qt::Key_Home));

    c.boardList->setCurrentIndex(Onion);
    int checks = 0;
    DuringSearch tryToBrowse([&] {
        if (!c.stopButton->isEnabled() || Main().StopRequested() || State().SolutionCount < 2) return;
        ++checks;
        EXPECT_EQ(Kept().Size(), State().SolutionCount);
        EXPECT_EQ(BrowseCaption(), "");
        EXPECT_FALSE(Panel().firstButton->isEnabled());
        EXPECT_FALSE(Panel().numberBox->isEnabled());
        EXPECT_FALSE(Panel().saveCoveringsButton->isEnabled());
        EXPECT_FALSE(Panel().savePictureButton->isEnabled());
        for (Qt::Key k : {Qt::Key_Home, Qt::Key_Left, Qt::Key_PageUp})
            QTest::keyClick(Main().focusWidget() != nullptr ? Main().focusWidget() : &Main(), k);
        QTest::keySequence(&Main(), QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_EQ(Shown(), ImageOf(DrawingOf(Kept().PictureOf(Kept().Size()))));
        if (checks == 3) Click(c.stopButton);
    });
    PressStart();

    EXPECT_EQ(checks, 3);
    EXPECT_EQ(fileDialogs, 0);
    // A stopped search keeps what it found, for browsing and saving, but
    // counts no distinct coverings.
    const int found = static_cast<int>(State().SolutionCount);
    EXPECT_EQ(Kept().Size(), found);
    EXPECT_EQ(BrowseCaption(), "covering " + std::to_string(found) + " of " + std::to_string(found));
    EXPECT_EQ(Kept().Board().Name, BuiltInBoards()[Onion].Name);
    EXPECT_TRUE(Panel().saveCoveringsButton->isEnabled());
    Press(QKeySequence(Qt::Key_Home));
    EXPECT_EQ(Shown(), ImageOf(CoveringDrawing(Onion, 1)));
    ASSERT_TRUE(DistinctCountDone());  // that of the first search, no longer wanted
    EXPECT_EQ(Distinct(), "");
    const QRegularExpression stoppedShare(QStringLiteral("^stopped at \\d\\d?%, "));  // less than all of it
    EXPECT_TRUE(stoppedShare.match(QString::fromStdString(Progress())).hasMatch()) << Progress();
}

// A new search starts a new set of coverings, and choosing another board
// leaves none to step through.
TEST_F(CoveringsInWindow, NewSearchAndAnotherBoardClearTheCoverings) {
    const MainWindowControls& c = Controls();
    ASSERT_NO_FATAL_FAILURE(SearchNonStop(Harmonica));
    ASSERT_EQ(Kept().Size(), 974);
    Press(QKeySequence(Qt::Key_Home));

    // The same board again: its coverings start afresh.
    int mismatches = 0;
    DuringSearch watch([&] {
        if (c.stopButton->isEnabled() && Kept().Size() != State().SolutionCount) ++mismatches;
    });
    Click(c.startButton);
    EXPECT_EQ(Kept().Size(), 0);
    WaitForSearchEnd();
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(Kept().Size(), 974);
    EXPECT_EQ(BrowseCaption(), "covering 974 of 974");

    c.boardList->setCurrentIndex(Diamond);
    EXPECT_EQ(Kept().Size(), 0);
    EXPECT_EQ(BrowseCaption(), "");
    EXPECT_EQ(Distinct(), "");
    EXPECT_EQ(Progress(), "");
    EXPECT_TRUE(IsOutlineOf(Shown(), BuiltInBoards()[Diamond]));
    for (Qt::Key k : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_PageUp}) Press(QKeySequence(k));
    EXPECT_TRUE(IsOutlineOf(Shown(), BuiltInBoards()[Diamond]));
    EXPECT_FALSE(Panel().saveCoveringsButton->isEnabled());
    EXPECT_TRUE(Panel().savePictureButton->isEnabled());
    ASSERT_TRUE(DistinctCountDone());
    EXPECT_EQ(Distinct(), "") << "the count of the board no longer chosen came through";
}

// The saved list is what the command line lists for the board, for a
// built-in board and for one from a file.
TEST_F(CoveringsInWindow, SavedCoveringsAreTheCommandLinesList) {
    const QString boardFile = ScratchPath(QStringLiteral("hexagon.board"));
    WriteFile(boardFile, Hexagon24);
    ASSERT_TRUE(Main().OpenBoardFile(boardFile));
    struct Case {
        int board;
        const char* fileName;  // proposed by the dialog
    };
    for (const Case& test : {Case{Diamond, "Diamond shape.txt"}, Case{Harmonica, "harmonica.txt"},
                             Case{6, "Hexagon 24.txt"}}) {
        SCOPED_TRACE(test.fileName);
        ASSERT_NO_FATAL_FAILURE(SearchNonStop(test.board));
        const BoardDefinition board = Main().SearchedBoard();
        // A name without an ending gets ".txt".
        const QString path = ScratchPath(QStringLiteral("list %1").arg(test.board));
        ChooseFile(path);
        Press(QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_EQ(offered.title, "Save Coverings");
        EXPECT_EQ(offered.fileName, test.fileName);
        EXPECT_EQ(offered.suffix, "txt");
        EXPECT_TRUE(offered.saves);
        EXPECT_TRUE(offered.resizable);
        EXPECT_EQ(ReadFile(path + ".txt"), CommandLineList(board));
    }
    EXPECT_EQ(fileDialogs, 3);
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Ready", "Ready", "Ready"}));

    // The button saves too; cancelled, it writes nothing.
    ChooseFile(QString());
    Click(Panel().saveCoveringsButton);
    EXPECT_EQ(fileDialogs, 4);
    EXPECT_EQ(QDir(ScratchPath(QString())).entryList({QStringLiteral("*.txt")}).size(), 3);
}

// A board of other pieces than the hexiamonds is searched in the order
// chosen: the coverings saved are the command line's list in that order
// (a random order's seed is shown), every covering once in each; a board
// of the hexiamonds only in board order.
TEST_F(CoveringsInWindow, CoveringsInTheOrderChosen) {
    const QString boardFile = ScratchPath(QStringLiteral("penta.board"));
    const std::string boardText =
        "tessalune board 2\nname: Penta strip\npieces: pentiamonds x2\nboard:\nXXXXXXXXXXXXXXXXXXXXX\n"
        ".XXXXXXXXXXXXXXXXXXX\n";
    WriteFile(boardFile, boardText);
    ASSERT_TRUE(Main().OpenBoardFile(boardFile));
    Controls().boardList->setCurrentIndex(6);
    EXPECT_TRUE(Controls().orderChoice->isEnabled());
    const BoardDefinition board = BoardFromFile(ParseBoardFile(boardText));
    const auto listed = [&](CoveringOrder order) {
        std::string text;
        const std::int64_t count = ForEachKindCovering(
            board,
            [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
                text += KindCoveringText(board, options, covering) + '\n';
                return true;
            },
            nullptr, order);
        return text + ListedLine(count) + '\n';
    };
    const auto sortedLines = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    std::vector<std::string> saved;
    for (int order = 0; order < 3; ++order) {
        SCOPED_TRACE(order);
        Controls().orderChoice->setCurrentIndex(order);
        ASSERT_NO_FATAL_FAILURE(SearchNonStop(6));
        const QString path = ScratchPath(QStringLiteral("order %1.txt").arg(order));
        ChooseFile(path);
        Press(QKeySequence(Qt::CTRL | Qt::Key_S));
        saved.push_back(ReadFile(path));
    }
    EXPECT_EQ(saved[0], listed({}));
    EXPECT_EQ(saved[1], listed({ListOrder::Fast, 0}));
    const QString tip = Controls().orderChoice->toolTip();
    const auto seedAt = tip.indexOf(QStringLiteral("--random ")) + 9;
    ASSERT_GT(seedAt, 9) << tip.toStdString();
    bool read = false;
    const std::uint64_t seed = tip.mid(seedAt).section(u' ', 0, 0).toULongLong(&read);
    ASSERT_TRUE(read) << tip.toStdString();
    EXPECT_EQ(saved[2], listed({ListOrder::Random, seed}));
    EXPECT_EQ(sortedLines(saved[1]), sortedLines(saved[0]));
    EXPECT_EQ(sortedLines(saved[2]), sortedLines(saved[0]));

    // The hexiamonds' boards: board order, the choice disabled.
    Controls().boardList->setCurrentIndex(Diamond);
    EXPECT_FALSE(Controls().orderChoice->isEnabled());
    EXPECT_EQ(Controls().orderChoice->currentIndex(), 0);
}

// "Distinct only" browses and saves what "list --distinct" lists, for a
// board of the hexiamonds searched with its syms and for one of other
// pieces; switched on during a search, it lists them when the search ends;
// switched off, the search's coverings are back.
TEST_F(CoveringsInWindow, DistinctOnlyBrowsesAndSavesTheDistinctCoverings) {
    const QString boardFile = ScratchPath(QStringLiteral("penta.board"));
    const std::string boardText =
        "tessalune board 2\nname: Penta strip\npieces: pentiamonds x2\nboard:\nXXXXXXXXXXXXXXXXXXXXX\n"
        ".XXXXXXXXXXXXXXXXXXX\n";
    WriteFile(boardFile, boardText);
    ASSERT_TRUE(Main().OpenBoardFile(boardFile));
    struct Case {
        int board;
        std::string list;  // what list --distinct prints
        std::string caption;
    };
    std::string diamond;
    const std::int64_t diamonds = ForEachDistinctCovering(BuiltInBoards()[Diamond], [&](const BoardDefinition& every, const Covering& c) {
        diamond += CoveringText(every, c) + '\n';
        return true;
    });
    const BoardDefinition penta = BoardFromFile(ParseBoardFile(boardText));
    std::string pentas;
    const std::int64_t pentaCount =
        ForEachDistinctKindCovering(penta, [&](const PlacementOptions& options, std::span<const std::int32_t> c) {
            pentas += KindCoveringText(penta, options, c) + '\n';
            return true;
        });
    const std::vector<Case> cases = {
        {Diamond, diamond + ListedLine(diamonds) + '\n', "covering 1 of " + std::to_string(diamonds) + " distinct"},
        {6, pentas + ListedLine(pentaCount) + '\n', "covering 1 of 5 distinct"},
    };
    Panel().distinctOnlyBox->setChecked(true);  // before the search: applied when it ends
    for (const Case& test : cases) {
        SCOPED_TRACE(test.board);
        ASSERT_NO_FATAL_FAILURE(SearchNonStop(test.board));
        ASSERT_TRUE(QTest::qWaitFor([&] { return BrowseCaption() == test.caption; }, SearchTimeoutMs)) << BrowseCaption();
        const QString path = ScratchPath(QStringLiteral("distinct %1.txt").arg(test.board));
        ChooseFile(path);
        Press(QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_EQ(ReadFile(path), test.list);
        Press(QKeySequence(Qt::Key_End));
        const std::string count = test.caption.substr(14, test.caption.find(" distinct") - 14);  // after "covering 1 of "
        EXPECT_EQ(BrowseCaption(), "covering " + count + " of " + count + " distinct");
    }

    // Off: the search's coverings again; on: the list made before, at once.
    Panel().distinctOnlyBox->setChecked(false);
    EXPECT_EQ(BrowseCaption(), "covering 10 of 10");
    Panel().distinctOnlyBox->setChecked(true);
    EXPECT_EQ(BrowseCaption(), "covering 1 of 5 distinct");
}

// "Save sheet..." writes the coverings browsed as the sheet the command
// line draws of the same list: all of the search's, or the distinct ones.
TEST_F(CoveringsInWindow, SavedSheetHoldsTheCoveringsBrowsed) {
    ASSERT_NO_FATAL_FAILURE(SearchNonStop(Diamond));
    const BoardDefinition board = Main().SearchedBoard();
    std::vector<SheetPicture> all;
    ForEachCovering(board, [&](const Covering& covering) {
        all.push_back({static_cast<std::int64_t>(all.size()) + 1, PictureOfCovering(board, covering)});
        return true;
    });
    const auto sheetOf = [](const BoardDefinition& b, const std::vector<SheetPicture>& pictures) {
        return SheetSvg(SheetLayoutOf(b, pictures.size(), pictures.back().Number), pictures);
    };
    ChooseFile(ScratchPath(QStringLiteral("all.svg")));
    ASSERT_NO_FATAL_FAILURE(SaveSheet());
    EXPECT_EQ(offered.title, "Save Sheet");
    EXPECT_EQ(offered.fileName, "Diamond shape sheet.png");
    EXPECT_EQ(ReadFile(ScratchPath(QStringLiteral("all.svg"))), sheetOf(board, all));
    ChooseFile(ScratchPath(QStringLiteral("all.png")));
    ASSERT_NO_FATAL_FAILURE(SaveSheet());
    const std::vector<unsigned char> png = SheetBytes(board, all, PictureFormat::Png);
    EXPECT_TRUE(ReadFile(ScratchPath(QStringLiteral("all.png"))) == std::string(png.begin(), png.end()))
        << "the window's PNG sheet is not the command line's";

    std::vector<SheetPicture> distinct;
    BoardDefinition every = board;
    every.Syms = 0;
    ForEachDistinctCovering(every, [&](const BoardDefinition&, const Covering& covering) {
        distinct.push_back({static_cast<std::int64_t>(distinct.size()) + 1, PictureOfCovering(every, covering)});
        return true;
    });
    Panel().distinctOnlyBox->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel().saveSheetButton->isEnabled(); }, SearchTimeoutMs));
    ChooseFile(ScratchPath(QStringLiteral("distinct.svg")));
    ASSERT_NO_FATAL_FAILURE(SaveSheet());
    EXPECT_EQ(offered.fileName, "Diamond shape distinct sheet.png");
    EXPECT_EQ(ReadFile(ScratchPath(QStringLiteral("distinct.svg"))), sheetOf(every, distinct));
    EXPECT_TRUE(messages.empty() || Texts(messages) == std::vector<std::string>{"Ready"});
}

// More coverings than a sheet holds go to numbered files, a thousand to a
// file in their order, and the window says where they went.
TEST_F(CoveringsInWindow, ALargerSheetIsSplitAmongNumberedFiles) {
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    c.boardList->setCurrentIndex(Onion);
    // Stopped once it has found more than two files' worth, then more than three.
    int stopAfter = 2000;
    DuringSearch stopAfterSheets([&] {
        if (c.stopButton->isEnabled() && !Main().StopRequested() && State().SolutionCount > stopAfter)
            Click(c.stopButton);
    });
    PressStart();
    const int kept = Kept().Size();
    ASSERT_GT(kept, 2000);
    messages.clear();
    ChooseFile(ScratchPath(QStringLiteral("onion sheet.svg")));
    ASSERT_NO_FATAL_FAILURE(SaveSheet());

    const int perSheet = static_cast<int>(MostSheetPictures);
    QStringList files;
    std::vector<std::string> paths;
    for (int first = 1, sheet = 1; first <= kept; first += perSheet, ++sheet) {
        files.append(QStringLiteral("onion sheet-%1.svg").arg(sheet));
        paths.push_back(ScratchPath(files.back()).toStdString());
        std::vector<SheetPicture> pictures;
        for (int number = first; number <= std::min(first + perSheet - 1, kept); ++number)
            pictures.push_back({number, Kept().PictureOf(number)});
        const std::string expected =
            SheetSvg(SheetLayoutOf(Kept().Board(), pictures.size(), pictures.back().Number), pictures);
        EXPECT_TRUE(ReadFile(ScratchPath(files.back())) == expected) << files.back().toStdString() << " differs";
    }
    EXPECT_EQ(QDir(ScratchPath(QString())).entryList(QDir::Files), files);
    std::string saved = "The sheet has ";
    saved.append(std::to_string(kept)).append(" pictures, 1000 to a file: saved to ").append(paths[0]);
    for (std::size_t i = 1; i < paths.size(); ++i) saved.append(", ").append(paths[i]);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{saved});

    // More than three files are named by the first and the last.
    stopAfter = 3000;
    PressStart();
    ASSERT_GT(Kept().Size(), 3000);
    messages.clear();
    ChooseFile(ScratchPath(QStringLiteral("more.png")));
    ASSERT_NO_FATAL_FAILURE(SaveSheet());
    const int more = (Kept().Size() + perSheet - 1) / perSheet;
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"The sheet has " + std::to_string(Kept().Size()) +
                                                        " pictures, 1000 to a file: saved to " + std::to_string(more) +
                                                        " files, " + ScratchPath("more-1.png").toStdString() +
                                                        " to " +
                                                        ScratchPath(QStringLiteral("more-%1.png").arg(more)).toStdString()});
}

// The file dialog asks only about the name chosen: numbered files that
// exist already are replaced only when the user says so.
TEST_F(CoveringsInWindow, ASheetAsksBeforeReplacingNumberedFiles) {
    ASSERT_NO_FATAL_FAILURE(SearchOnionPast(1000));
    const int files = (Kept().Size() + 999) / 1000;
    const QString kept = ScratchPath(QStringLiteral("onion-2.png"));
    WriteFile(kept, "not a sheet");
    messages.clear();
    answerQuestion = QMessageBox::No;
    ChooseFile(ScratchPath(QStringLiteral("onion.png")));
    ASSERT_NO_FATAL_FAILURE(SaveSheet());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].objectName, "replaceSheetBox");
    EXPECT_EQ(questions[0].text, "The sheet takes " + std::to_string(files) + " files, and 1 of them exist already (" +
                                     kept.toStdString() + "). Replace them?");
    EXPECT_EQ(ReadFile(kept), "not a sheet");
    EXPECT_EQ(QDir(ScratchPath(QString())).entryList(QDir::Files), QStringList{QStringLiteral("onion-2.png")});
    EXPECT_TRUE(messages.empty());

    answerQuestion = QMessageBox::Yes;
    ChooseFile(ScratchPath(QStringLiteral("onion.png")));
    ASSERT_NO_FATAL_FAILURE(SaveSheet());
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_NE(ReadFile(kept), "not a sheet");
    EXPECT_EQ(QDir(ScratchPath(QString())).entryList(QDir::Files).size(), files);
}

// A sheet is written while the window goes on; stopped, it ends after the
// file it writes, and the window says which files it wrote, each whole.
TEST_F(CoveringsInWindow, ASheetBeingWrittenCanBeStopped) {
    ASSERT_NO_FATAL_FAILURE(SearchOnionPast(3000));
    const int kept = Kept().Size();
    messages.clear();
    ChooseFile(ScratchPath(QStringLiteral("onion.svg")));
    Click(Panel().saveSheetButton);
    EXPECT_TRUE(Main().WritingSheet());
    auto* progress = Main().findChild<QProgressDialog*>(QStringLiteral("sheetProgress"));
    ASSERT_NE(progress, nullptr);
    emit progress->canceled();  // as its Stop button does
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Main().WritingSheet(); }, SearchTimeoutMs));
    EXPECT_EQ(Main().findChild<QProgressDialog*>(QStringLiteral("sheetProgress")), nullptr);

    const QStringList files = QDir(ScratchPath(QString())).entryList(QDir::Files | QDir::Hidden);
    ASSERT_LT(files.size(), 4) << "not stopped";
    std::string said = "The sheet was stopped after " + std::to_string(files.size()) + " of " +
                       std::to_string((kept + 999) / 1000) + " files";
    for (int sheet = 1; sheet <= files.size(); ++sheet) {
        const QString file = QStringLiteral("onion-%1.svg").arg(sheet);
        ASSERT_EQ(files[sheet - 1], file);
        said.append(sheet == 1 ? ": " : ", ").append(ScratchPath(file).toStdString());
        std::vector<SheetPicture> pictures;
        for (int number = 1000 * (sheet - 1) + 1; number <= 1000 * sheet; ++number)
            pictures.push_back({number, Kept().PictureOf(number)});
        EXPECT_TRUE(ReadFile(ScratchPath(file)) ==
                    SheetSvg(SheetLayoutOf(Kept().Board(), pictures.size(), pictures.back().Number), pictures));
    }
    EXPECT_EQ(Texts(messages), std::vector<std::string>{said});
}

// Replacing a file is asked about first; No leaves it as it was.
TEST_F(CoveringsInWindow, SavingOverAFileAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(SearchNonStop(Diamond));
    const QString path = ScratchPath(QStringLiteral("coverings.txt"));
    WriteFile(path, "old\n");
    ChooseFile(path);
    // No leaves the file dialog open: then it is cancelled.
    DuringSearch cancelAfterNo([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && !questions.empty()) dialog->reject();
    });
    answerQuestion = QMessageBox::No;
    Press(QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].text.find("coverings.txt already exists"), std::string::npos) << questions[0].text;
    EXPECT_EQ(ReadFile(path), "old\n");

    answerQuestion = QMessageBox::Yes;
    Press(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(ReadFile(path), CommandLineList(BuiltInBoards()[Diamond]));
}

// The picture on show, as PNG (its pixels) or SVG (the command line's
// drawing of that covering), by the name's ending or the filter chosen.
TEST_F(CoveringsInWindow, SavedPictureIsThePictureOnShow) {
    ASSERT_NO_FATAL_FAILURE(SearchNonStop(Diamond));
    Click(Panel().firstButton);
    Press(QKeySequence(Qt::Key_PageDown));  // covering 11
    const BoardPicture eleventh = *CoveringPicture(BuiltInBoards()[Diamond], 11).Picture;

    ChooseFile(ScratchPath(QStringLiteral("a.png")));
    Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(offered.title, "Save Picture");
    EXPECT_EQ(offered.fileName, "Diamond shape 11.png");
    EXPECT_TRUE(offered.resizable);
    QImage png;
    ASSERT_TRUE(png.load(ScratchPath(QStringLiteral("a.png")), "PNG"));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), ImageOf(CoveringDrawing(Diamond, 11)));

    ChooseFile(ScratchPath(QStringLiteral("b.SVG")));
    Click(Panel().savePictureButton);
    EXPECT_EQ(ReadFile(ScratchPath(QStringLiteral("b.SVG"))), BoardSvg(eleventh, ImageWidth, ImageHeight));

    // No ending: that of the filter the user chose.
    ChooseFile(ScratchPath(QStringLiteral("c")), [](QFileDialog& dialog) {
        auto* filters = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(filters, nullptr);
        QTest::keyClick(filters, Qt::Key_Down);
        EXPECT_EQ(dialog.selectedNameFilter(), "SVG images (*.svg)");
    });
    Click(Panel().savePictureButton);
    EXPECT_EQ(ReadFile(ScratchPath(QStringLiteral("c.svg"))), BoardSvg(eleventh, ImageWidth, ImageHeight));

    // Another ending is no picture format.
    ChooseFile(ScratchPath(QStringLiteral("d.jpg")));
    Click(Panel().savePictureButton);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, "Cannot save the picture to " + ScratchPath(QStringLiteral("d.jpg")).toStdString() +
                                    ": the name must end in .png or .svg");
    EXPECT_FALSE(QFileInfo::exists(ScratchPath(QStringLiteral("d.jpg"))));

    // Before any search: the outline of the board chosen.
    Controls().boardList->setCurrentIndex(Harmonica);
    ChooseFile(ScratchPath(QStringLiteral("e.png")));
    Click(Panel().savePictureButton);
    EXPECT_EQ(offered.fileName, "harmonica.png");
    ASSERT_TRUE(png.load(ScratchPath(QStringLiteral("e.png")), "PNG"));
    EXPECT_TRUE(IsOutlineOf(png.convertToFormat(QImage::Format_RGB32), BuiltInBoards()[Harmonica]));
}

// A larger window saves the larger picture it shows, in both formats alike.
TEST_F(CoveringsInWindow, SavedPictureOfALargerWindow) {
    Main().resize(Main().size() + QSize(ImageWidth, ImageHeight));
    ASSERT_NO_FATAL_FAILURE(SearchNonStop(Diamond));
    ChooseFile(ScratchPath(QStringLiteral("large.png")));
    Click(Panel().savePictureButton);
    QImage png;
    ASSERT_TRUE(png.load(ScratchPath(QStringLiteral("large.png")), "PNG"));
    // About twice the design's size: the largest canvas of its shape that
    // holds the diamond's drawing.
    const QSize canvas = Controls().boardImage->CanvasArea().size();
    EXPECT_GE(canvas.width(), 2 * ImageWidth * 99 / 100);
    EXPECT_EQ(png.size(), canvas);
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), Shown());

    ChooseFile(ScratchPath(QStringLiteral("large.svg")));
    Click(Panel().savePictureButton);
    const std::string svg = ReadFile(ScratchPath(QStringLiteral("large.svg")));
    EXPECT_NE(svg.find("width=\"" + std::to_string(canvas.width()) + "\""), std::string::npos);
    EXPECT_NE(svg.find("height=\"" + std::to_string(canvas.height()) + "\""), std::string::npos);
}

// A write that fails is reported with the file's name, and leaves nothing
// half written: a file there before keeps what it held.
TEST_F(CoveringsInWindow, FailedSavesSaySoAndLeaveFilesWhole) {
    ASSERT_NO_FATAL_FAILURE(SearchNonStop(Diamond));
    const QKeySequence saveCoverings(Qt::CTRL | Qt::Key_S), savePicture(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    struct Case {
        QKeySequence keys;
        const char* file;     // in the scratch folder
        const char* message;  // before the path
        bool fileSizeLimit;   // the disk is full; else the folder does not exist
    };
    for (const Case& test : {Case{saveCoverings, "kept.txt", "Cannot save the coverings to ", true},
                             Case{savePicture, "kept.png", "Cannot save the picture to ", true},
                             Case{saveCoverings, "no folder/x.txt", "Cannot save the coverings to ", false},
                             Case{savePicture, "no folder/x.png", "Cannot save the picture to ", false}}) {
        SCOPED_TRACE(test.file);
        messages.clear();
        const QString path = ScratchPath(QString::fromUtf8(test.file));
        if (test.fileSizeLimit) WriteFile(path, "old\n");
        ChooseFile(path);
        answerQuestion = QMessageBox::Yes;
        // No file may grow beyond 16 bytes for a while.
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        if (test.fileSizeLimit) small.rlim_cur = 16;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        Press(test.keys);
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, oldHandler);

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text.rfind(test.message + path.toStdString() + ": ", 0), 0u) << messages[0].text;
        if (test.fileSizeLimit) {
            EXPECT_EQ(ReadFile(path), "old\n");
        }
    }
    // No temporary file stays behind.
    EXPECT_EQ(QDir(ScratchPath(QString())).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("kept.png"), QStringLiteral("kept.txt")}));
}

// After a complete search the window says how many coverings are distinct:
// what count --distinct gives.
TEST_F(CoveringsInWindow, DistinctCountAfterACompleteSearch) {
    const QString boardFile = ScratchPath(QStringLiteral("hexagon.board"));
    WriteFile(boardFile, Hexagon24);
    ASSERT_TRUE(Main().OpenBoardFile(boardFile));
    struct Case {
        int board;
        const char* distinct;
    };
    for (const Case& test : {Case{Diamond, "156 distinct"}, Case{Harmonica, "749 distinct"}, Case{6, "1 distinct"}}) {
        SCOPED_TRACE(test.distinct);
        ASSERT_NO_FATAL_FAILURE(SearchNonStop(test.board));
        ASSERT_TRUE(DistinctCountDone());
        EXPECT_EQ(Distinct(), test.distinct);
        // It stays while the coverings are looked at.
        Press(QKeySequence(Qt::Key_Home));
        EXPECT_EQ(Distinct(), test.distinct);
    }
}

// Closing the window while the distinct count runs ends the program's
// window at once; the count's threads are waited for when it goes.
TEST_F(CoveringsInWindow, ClosingWhileTheDistinctCountRuns) {
    ASSERT_NO_FATAL_FAILURE(SearchNonStop(Diamond));
    Main().close();
    EXPECT_FALSE(Main().isVisible());
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());  // the old window goes here
    EXPECT_FALSE(Main().DistinctCountBusy());
}

// The progress goes up while the search runs, in the panel's words, and
// ends at 100% for a complete search; a stopped search keeps its share.
TEST_F(CoveringsInWindow, ProgressDuringASearch) {
    const MainWindowControls& c = Controls();
    const QRegularExpression form(QStringLiteral("^(\\d+)% done, (\\d+(\\.\\d)?) s$"));
    std::vector<int> percents;
    DuringSearch watch([&] {
        if (!c.stopButton->isEnabled()) return;
        const QRegularExpressionMatch match = form.match(QString::fromStdString(Progress()));
        ASSERT_TRUE(match.hasMatch()) << Progress();
        percents.push_back(match.captured(1).toInt());
    });
    ASSERT_NO_FATAL_FAILURE(SearchNonStop(Onion));
    ASSERT_GT(percents.size(), 2u);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_LT(percents.front(), 100);
    EXPECT_EQ(Progress().rfind("100% done, ", 0), 0u) << Progress();
}

}  // namespace
}  // namespace tessalune::testing
