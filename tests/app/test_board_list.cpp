// The user's boards in the main window's list: read from the board folder
// after the built-in boards, added from a file or a drop, removed, and
// searched as the built-in boards are.

#include <QAbstractItemView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>

#include <QScreen>
#include <algorithm>
#include <cstdio>

#include "board_texts.h"
#include "canvas_image.h"
#include "catalogue/board_list.h"
#include "picture/board_drawing.h"
#include "desktop_fixture.h"
#include "search/coverings.h"
#include "search/exact_cover/kind_coverings.h"
#include "session/covering_picture.h"
#include "user_boards.h"
#include "solution_caption.h"

namespace tessalune::testing {
namespace {

using BoardList = DesktopTest;

constexpr int BuiltIn = 6;

std::vector<std::string> ListedNames(const QComboBox& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.count(); ++i) names.push_back(list.itemText(i).toStdString());
    return names;
}

std::vector<std::string> WithBuiltIns(std::vector<std::string> user) {
    std::vector<std::string> names;
    for (const BoardDefinition& board : BuiltInBoards()) names.push_back(board.Name);
    names.insert(names.end(), user.begin(), user.end());
    return names;
}

BoardDefinition BoardOf(const std::string& text) { return BoardFromFile(ParseBoardFile(text)); }

TEST_F(BoardList, UserBoardsFollowTheBuiltInOnesInTheOrderOfTheirFiles) {
    WriteFile(BoardFolder() + "/b.board", Parallelogram36);
    WriteFile(BoardFolder() + "/A.board", Renamed(Hexagon24, "Zigzag"));
    WriteFile(BoardFolder() + "/c.txt", Hexagon24);  // no board file by its name
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());

    const MainWindowControls& c = Controls();
    EXPECT_EQ(ListedNames(*c.boardList), WithBuiltIns({"Zigzag", "Parallelogram 36"}));
    EXPECT_EQ(c.boardList->currentText(), "Diamond shape");
    ASSERT_EQ(Main().UserBoards().size(), 2u);
    EXPECT_EQ(Main().UserBoards()[1].Path, BoardFolder() + "/b.board");
    EXPECT_TRUE(Main().UserBoards()[1].Kept);
    EXPECT_TRUE(messages.empty());
}

// Each file that cannot be read is named with the line of its problem; the
// other files still load.
TEST_F(BoardList, BrokenFilesAreReportedAndTheOthersLoad) {
    WriteFile(BoardFolder() + "/good.board", Hexagon24);
    WriteFile(BoardFolder() + "/bad key.board", "tessalune board 1\nname: X\ncolour: red\nboard:\nXX\n");
    WriteFile(BoardFolder() + "/short.board", "tessalune board 1\nname: Y\npieces: A\nboard:\nXXXXX\n");
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    QTest::qWait(50);

    EXPECT_EQ(ListedNames(*Controls().boardList), WithBuiltIns({"Hexagon 24"}));
    const std::string folder = BoardFolder().toStdString();
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"These board files cannot be read:\n" + folder +
                                                        "/bad key.board:3: unknown key \"colour\"\n" + folder +
                                                        "/short.board:4: the drawing has 5 cells, but 1 piece covers 6"});
}

TEST_F(BoardList, OneBrokenFileIsReportedAlone) {
    WriteFile(BoardFolder() + "/first line.board", "tessalune board 3\n");
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    QTest::qWait(50);
    EXPECT_EQ(Texts(messages),
              std::vector<std::string>{"This board file cannot be read:\n" + BoardFolder().toStdString() +
                                       "/first line.board:1: board file version \"3\" is not supported (this "
                                       "program reads versions 1 and 2)"});
    EXPECT_EQ(Controls().boardList->count(), BuiltIn);
}

// A version-2 board joins the list and is searched as the command line
// searches it: the same count and, at the end, the picture of its last
// covering; the coverings saved are the command line's list; the dialog
// pauses on each covering.
TEST_F(BoardList, AVersionTwoBoardIsSearchedAsTheCommandLineDoes) {
    const std::string text = "tessalune board 2\nname: strip\npieces: triamonds x4, diamonds x3\nboard:\n"
                             "XXXXXXXXX\nXXXXXXXXX\n";
    WriteFile(BoardFolder() + "/strip.board", text);
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    EXPECT_TRUE(messages.empty());
    const BoardDefinition board = BoardOf(text);
    const std::int64_t coverings = CountCoverings(board, 1);
    ASSERT_EQ(coverings, 217);

    const MainWindowControls& c = Controls();
    c.boardList->setCurrentIndex(BuiltIn);
    EXPECT_EQ(c.boardList->currentText(), "strip");
    c.nonStopBox->setChecked(true);
    PressStart();
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_EQ(Caption(), SolutionCaption(coverings));
    EXPECT_EQ(Main().Coverings().Size(), coverings);
    const CoveringPictureResult last = KindCoveringPicture(board, coverings);
    ASSERT_TRUE(last.Picture.has_value());
    Canvas expected(ImageWidth, ImageHeight);
    DrawBoard(expected, *last.Picture);
    EXPECT_EQ(c.boardImage->grab().toImage().convertToFormat(QImage::Format_RGB32), ImageOf(expected));

    std::string listed;
    ForEachKindCovering(board, [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
        listed += KindCoveringText(board, options, covering) + "\n";
        return true;
    });
    listed += ListedLine(coverings) + "\n";
    EXPECT_EQ(Main().Coverings().ListText(), listed);

    // Stepwise: the dialog at each covering, Stop after the third.
    messages.clear();
    c.nonStopBox->setChecked(false);
    answerSolution = [&](SolutionDialog&) {
        if (solutionCaptions.size() == 3)
            Click(DialogControls().stopButton);
        else
            Click(DialogControls().nextButton);
    };
    PressStart();
    EXPECT_EQ(solutionCaptions, (std::vector<std::string>{"Opl. 1", "Opl. 2", "Opl. 3"}));
    EXPECT_EQ(Main().Coverings().Size(), 3);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    const CoveringPictureResult third = KindCoveringPicture(board, 3);
    ASSERT_TRUE(third.Picture.has_value());
    Canvas thirdDrawn(ImageWidth, ImageHeight);
    DrawBoard(thirdDrawn, *third.Picture);
    EXPECT_EQ(c.boardImage->Picture(), ImageOf(thirdDrawn));
}

// However many files are broken, they come in one list that fits on the
// screen, each on one line with its control characters escaped.
TEST_F(BoardList, ManyBrokenFilesComeInOneListThatFitsOnTheScreen) {
    for (int i = 0; i < 120; ++i)
        WriteFile(BoardFolder() + QStringLiteral("/broken %1.board").arg(i, 3, 10, QChar(u'0')), "tessalune board 9\n");
    WriteFile(BoardFolder() + "/tab\there.board", "tessalune board 9\n");
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    QTest::qWait(50);

    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(problemsShown.size(), 1u);
    const QRect screen = Main().screen()->availableGeometry();
    EXPECT_LE(problemsShown[0].height(), screen.height());
    EXPECT_LE(problemsShown[0].width(), screen.width());
    const std::string& text = messages[0].text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 121);
    EXPECT_NE(text.find("/tab\\there.board:1: "), std::string::npos) << text;
}

// A board file whose name is not UTF-8 cannot be named again to read it: it
// is reported, not skipped without a word.
TEST_F(BoardList, AFileNameThatIsNotUtf8IsReported) {
    const std::string bad = QFile::encodeName(BoardFolder()).toStdString() + "/caf\xe9.board";
    {
        std::FILE* file = std::fopen(bad.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(Hexagon24.c_str(), file);
        std::fclose(file);
    }
    WriteFile(BoardFolder() + "/good.board", Parallelogram36);
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    QTest::qWait(50);

    EXPECT_EQ(ListedNames(*Controls().boardList), WithBuiltIns({"Parallelogram 36"}));
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"This board file cannot be read:\n" +
                                                        BoardFolder().toStdString() +
                                                        "/caf\\xe9.board: the file's name is not UTF-8 text; "
                                                        "rename it to read the board"});
}

// Boards of the same name are told apart by their files' names; one named
// as a built-in board too.
TEST_F(BoardList, BoardsOfTheSameNameShowTheirFiles) {
    WriteFile(BoardFolder() + "/one.board", Renamed(Hexagon24, "Twin"));
    WriteFile(BoardFolder() + "/two.board", Renamed(Parallelogram36, "Twin"));
    WriteFile(BoardFolder() + "/three.board", Renamed(Hexagon24, "Diamond shape"));
    WriteFile(BoardFolder() + "/four.board", Renamed(Hexagon24, "Alone"));
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());

    EXPECT_EQ(ListedNames(*Controls().boardList),
              WithBuiltIns({"Alone", "Twin (one.board)", "Diamond shape (three.board)", "Twin (two.board)"}));
    EXPECT_TRUE(messages.empty());
    // Without its twin, a board shows its name alone.
    ASSERT_TRUE(QFile::remove(BoardFolder() + "/one.board"));
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    EXPECT_EQ(ListedNames(*Controls().boardList),
              WithBuiltIns({"Alone", "Diamond shape (three.board)", "Twin"}));
}

// Enter in the list's field chooses the first board whose name holds the
// text (the whole name first, then its start, then any part, ignoring
// case); text that names none gives way to the chosen board's name again.
TEST_F(BoardList, EnterChoosesABoardByAnyPartOfItsName) {
    struct Case {
        const char* typed;
        const char* chosen;
    };
    const MainWindowControls& c = Controls();
    for (const Case& test : {Case{"onion", "BTC 6 - onion shape"}, Case{"HEXAGON", "Hexagon"},
                             Case{"hexa", "Hexagon"}, Case{"no.6", "tenyo no.6"}, Case{"zzz", "tenyo no.6"},
                             Case{"diamond", "Diamond shape"}}) {
        SCOPED_TRACE(test.typed);
        c.boardList->lineEdit()->selectAll();
        QTest::keyClicks(c.boardList->lineEdit(), QString::fromUtf8(test.typed));
        QTest::keyClick(c.boardList->lineEdit(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(c.boardList->currentText(), test.chosen);
        EXPECT_EQ(c.boardList->itemText(c.boardList->currentIndex()), test.chosen);
        EXPECT_TRUE(IsOutlineOf(c.boardImage->Picture(), BuiltInBoards()[c.boardList->currentIndex()]));
    }
    EXPECT_TRUE(messages.empty());
}

// Text that names no board gives way to the chosen board's name when Tab
// leaves the field too; text that names one stays, for Start to choose.
TEST_F(BoardList, TabAwayFromTextThatNamesNoBoardBringsBackTheChosenName) {
    MainWindow& w = Main();
    const MainWindowControls& c = Controls();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    constexpr int Diamond = 1;
    for (const auto& [typed, shown] : {std::pair{"zzz", "Diamond shape"}, std::pair{"onion", "onion"}}) {
        SCOPED_TRACE(typed);
        c.boardList->setCurrentIndex(Diamond);
        c.boardList->lineEdit()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.boardList->lineEdit()->hasFocus(); }));
        c.boardList->lineEdit()->selectAll();
        QTest::keyClicks(c.boardList->lineEdit(), QString::fromUtf8(typed));
        QTest::keyClick(c.boardList->lineEdit(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_FALSE(c.boardList->lineEdit()->hasFocus());
        EXPECT_EQ(c.boardList->currentText(), shown);
        EXPECT_EQ(c.boardList->currentIndex(), Diamond);
    }
}

// After a search, choosing another board clears the count beside it.
TEST_F(BoardList, AnotherBoardClearsTheCount) {
    const MainWindowControls& c = Controls();
    c.nonStopBox->setChecked(true);
    PressStart();
    ASSERT_EQ(Caption(), "Opl. 156");
    c.boardList->setCurrentIndex(4);
    EXPECT_EQ(Caption(), "");
    EXPECT_TRUE(IsOutlineOf(c.boardImage->Picture(), BuiltInBoards()[4]));
}

// A file opened (as "tessalune FILE" does) joins the list and is selected,
// once however often it is opened; it is not kept for the next run.
TEST_F(BoardList, OpenedFileJoinsTheListAndIsSelected) {
    const QString path = ScratchPath("parallelogram.board");
    WriteFile(path, Parallelogram36);
    const MainWindowControls& c = Controls();
    ASSERT_TRUE(Main().OpenBoardFile(path));
    ASSERT_TRUE(Main().OpenBoardFile(path));

    EXPECT_EQ(ListedNames(*c.boardList), WithBuiltIns({"Parallelogram 36"}));
    EXPECT_EQ(c.boardList->currentIndex(), BuiltIn);
    EXPECT_FALSE(Main().UserBoards()[0].Kept);
    EXPECT_EQ(Child<QLabel>(Main(), "symmetryLabel")->text(), "Symmetricity 2");
    EXPECT_TRUE(IsOutlineOf(c.boardImage->Picture(), BoardOf(Parallelogram36)));
    EXPECT_TRUE(messages.empty());

    ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    EXPECT_EQ(Controls().boardList->count(), BuiltIn);
}

// A board with a piece placed in advance shows it as soon as it is chosen,
// as its search will, and the symmetries that keep it.
TEST_F(BoardList, PiecesPlacedInAdvanceShowBeforeAnySearch) {
    const std::string text =
        "tessalune board 2\nname: Hexagon with a 4-1\npieces: tetriamonds x2\nboard:\n"
        "..aXXXX\n.aaXXXXX\n.aXXXXXX\n..XXXXX\n";
    const QString path = ScratchPath("placed.board");
    WriteFile(path, text);
    ASSERT_TRUE(Main().OpenBoardFile(path));
    EXPECT_EQ(Child<QLabel>(Main(), "symmetryLabel")->text(), "Symmetricity 1");
    // The picture of draw's covering 0, which holds the placed piece: not
    // the bare outline.
    Canvas placed(ImageWidth, ImageHeight);
    DrawBoard(placed, *KindCoveringPicture(BoardOf(text), 0).Picture);
    Canvas outline(ImageWidth, ImageHeight);
    DrawBoard(outline, OutlinePicture(BoardOf(text)));
    ASSERT_NE(ImageOf(placed), ImageOf(outline));
    EXPECT_EQ(Controls().boardImage->Picture(), ImageOf(placed));
}

TEST_F(BoardList, FileThatCannotBeOpenedIsReported) {
    struct Case {
        const char* file;
        std::string text;  // none: no file
        std::string problem;
    };
    for (const Case& test : {Case{"missing.board", "", ": cannot read it: No such file or directory"},
                             Case{"broken.board", "tessalune board 1\nname: B\n", ":2: the drawing is missing: no line \"board:\""}}) {
        SCOPED_TRACE(test.file);
        messages.clear();
        const QString path = ScratchPath(QString::fromLatin1(test.file));
        if (!test.text.empty()) WriteFile(path, test.text);
        EXPECT_FALSE(Main().OpenBoardFile(path));
        EXPECT_EQ(Texts(messages), std::vector<std::string>{path.toStdString() + test.problem});
        EXPECT_EQ(Controls().boardList->count(), BuiltIn);
        EXPECT_EQ(Controls().boardList->currentIndex(), 1);
    }
}

// Files opened together (named on the command line, chosen or dropped at
// once) that cannot be read are reported together, in one list; the others
// still open.
TEST_F(BoardList, FilesOpenedTogetherReportTheirProblemsTogether) {
    const QString good = ScratchPath("good.board"), broken = ScratchPath("broken.board"),
                  missing = ScratchPath("missing.board");
    WriteFile(good, Hexagon24);
    WriteFile(broken, "tessalune board 1\nname: B\n");
    Main().OpenBoardFiles({broken, good, missing});
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"These board files cannot be read:\n" + broken.toStdString() +
                                                        ":2: the drawing is missing: no line \"board:\"\n" +
                                                        missing.toStdString() +
                                                        ": cannot read it: No such file or directory"});
    EXPECT_EQ(ListedNames(*Controls().boardList), WithBuiltIns({"Hexagon 24"}));
}

// The open list is wide enough for a long name, wider than the field.
TEST_F(BoardList, OpenListShowsLongNamesWhole) {
    const QString name = QStringLiteral("Tetriamonds and pentiamonds, two sets of each, on a long strip");
    const QString path = ScratchPath("long.board");
    WriteFile(path, Renamed(Hexagon24, name.toStdString()));
    ASSERT_TRUE(Main().OpenBoardFile(path));
    const QComboBox& list = *Controls().boardList;
    const int needed = list.view()->fontMetrics().horizontalAdvance(name);
    EXPECT_GT(needed, list.width());
    EXPECT_GE(list.view()->minimumWidth(), needed);
}

// Ctrl+O asks for board files; the one chosen joins the list and is
// selected, a cancelled dialog changes nothing.
TEST_F(BoardList, OpenDialogAddsTheFileChosen) {
    const QString path = ScratchPath("hexagon.board");
    WriteFile(path, Hexagon24);
    auto* open = Main().findChild<QShortcut*>(QStringLiteral("openShortcut"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->key(), QKeySequence(QKeySequence::Open));

    answerFileDialog = [](QFileDialog&) { return QString(); };
    emit open->activated();
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(Controls().boardList->count(), BuiltIn);

    answerFileDialog = [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
        return path;
    };
    emit open->activated();
    EXPECT_EQ(fileDialogs, 2);
    EXPECT_EQ(Controls().boardList->count(), BuiltIn + 1);
    EXPECT_EQ(Controls().boardList->currentText(), "Hexagon 24");
    EXPECT_TRUE(messages.empty());
}

TEST_F(BoardList, DroppedFileJoinsTheListAndIsSelected) {
    const QString path = ScratchPath("hexagon.board");
    WriteFile(path, Hexagon24);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Main(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Main(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(Controls().boardList->currentText(), "Hexagon 24");

    QMimeData text;
    text.setText(QStringLiteral("Hexagon 24"));
    QDragEnterEvent other(QPoint(300, 300), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Main(), &other);
    EXPECT_FALSE(other.isAccepted()) << "only files are taken";
}

class RemovingBoards : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        WriteFile(BoardFolder() + "/1.board", Hexagon24);
        WriteFile(BoardFolder() + "/2.board", Parallelogram36);
        ASSERT_NO_FATAL_FAILURE(StartMainWindow());
        ASSERT_EQ(Controls().boardList->count(), BuiltIn + 2);
    }

    // Presses Delete on the item in the list's open popup.
    void DeleteInPopup(int index) {
        QComboBox& list = *Controls().boardList;
        list.showPopup();
        QAbstractItemView* view = list.view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Delete);
        list.hidePopup();
    }

    // Chooses "Remove Board" in the context menu of the list's field, when
    // it can be chosen; whether it could.
    bool RemoveFromContextMenu() {
        bool enabled = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* remove = nullptr;
            for (QAction* action : menu->actions())
                if (action->objectName() == QStringLiteral("removeBoardAction")) remove = action;
            ASSERT_NE(remove, nullptr);
            enabled = remove->isEnabled();
            if (enabled) {
                menu->setActiveAction(remove);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        QLineEdit* field = Controls().boardList->lineEdit();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &event);
        return enabled;
    }
};

TEST_F(RemovingBoards, DeleteInTheOpenListRemovesAUserBoardAndItsFile) {
    answerQuestion = QMessageBox::Yes;
    Controls().boardList->setCurrentIndex(BuiltIn);
    DeleteInPopup(BuiltIn);

    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, "Remove the board \"Hexagon 24\"? Its file is deleted.");
    EXPECT_EQ(ListedNames(*Controls().boardList), WithBuiltIns({"Parallelogram 36"}));
    EXPECT_FALSE(QFile::exists(BoardFolder() + "/1.board"));
    EXPECT_TRUE(QFile::exists(BoardFolder() + "/2.board"));
    // The board before the one removed is selected, and shown.
    EXPECT_EQ(Controls().boardList->currentIndex(), BuiltIn - 1);
    EXPECT_TRUE(IsOutlineOf(Controls().boardImage->Picture(), BuiltInBoards()[BuiltIn - 1]));

    ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    EXPECT_EQ(ListedNames(*Controls().boardList), WithBuiltIns({"Parallelogram 36"}));
}

TEST_F(RemovingBoards, AnsweringNoKeepsTheBoard) {
    answerQuestion = QMessageBox::No;
    DeleteInPopup(BuiltIn + 1);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(Controls().boardList->count(), BuiltIn + 2);
    EXPECT_TRUE(QFile::exists(BoardFolder() + "/2.board"));
}

TEST_F(RemovingBoards, BuiltInBoardsCannotBeRemoved) {
    for (int index : {0, 1, BuiltIn - 1}) DeleteInPopup(index);
    Controls().boardList->setCurrentIndex(3);
    EXPECT_FALSE(RemoveFromContextMenu());
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(ListedNames(*Controls().boardList), WithBuiltIns({"Hexagon 24", "Parallelogram 36"}));
}

TEST_F(RemovingBoards, ContextMenuRemovesTheSelectedUserBoard) {
    answerQuestion = QMessageBox::Yes;
    Controls().boardList->setCurrentIndex(BuiltIn + 1);
    EXPECT_TRUE(RemoveFromContextMenu());
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(ListedNames(*Controls().boardList), WithBuiltIns({"Hexagon 24"}));
    EXPECT_FALSE(QFile::exists(BoardFolder() + "/2.board"));
}

// A board added for the run only leaves the list; its file stays.
TEST_F(RemovingBoards, RemovingAnOpenedFileLeavesTheFile) {
    const QString path = ScratchPath("elsewhere.board");
    WriteFile(path, Renamed(Hexagon24, "Elsewhere"));
    ASSERT_TRUE(Main().OpenBoardFile(path));
    answerQuestion = QMessageBox::Yes;
    DeleteInPopup(BuiltIn + 2);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, "Take the board \"Elsewhere\" off the list?");
    EXPECT_EQ(Controls().boardList->count(), BuiltIn + 2);
    EXPECT_TRUE(QFile::exists(path));
}

// The search of a user's board: what "tessalune FILE" and a non-stop search
// end with is the picture of its last covering, as the command line draws it.
TEST_F(BoardList, NonStopSearchOfAUserBoardEndsOnItsLastCovering) {
    const QString path = ScratchPath("parallelogram.board");
    WriteFile(path, Parallelogram36);
    const BoardDefinition board = BoardOf(Parallelogram36);
    const std::int64_t coverings = CountCoverings(board, 1);
    ASSERT_EQ(coverings, 6);

    const MainWindowControls& c = Controls();
    ASSERT_TRUE(Main().OpenBoardFile(path));
    c.nonStopBox->setChecked(true);
    PressStart();

    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_EQ(Caption(), SolutionCaption(coverings));
    EXPECT_EQ(State().SolutionCount, coverings);
    const CoveringPictureResult last = CoveringPicture(board, coverings);
    ASSERT_TRUE(last.Picture.has_value());
    Canvas expected(ImageWidth, ImageHeight);
    DrawBoard(expected, *last.Picture);
    EXPECT_EQ(c.boardImage->grab().toImage().convertToFormat(QImage::Format_RGB32), ImageOf(expected));
    Click(c.copyPictureButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), ImageOf(expected));
}

// The solution dialog comes at every covering of a user's board, and Stop
// there ends the search as on a built-in board.
TEST_F(BoardList, StepwiseSearchOfAUserBoard) {
    const QString path = ScratchPath("hexagon.board");
    WriteFile(path, Hexagon24);
    ASSERT_TRUE(Main().OpenBoardFile(path));
    PressStart();
    std::vector<std::string> all;
    for (int n = 1; n <= 12; ++n) all.push_back(SolutionCaption(n));
    EXPECT_EQ(solutionCaptions, all);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});

    solutionCaptions.clear();
    messages.clear();
    answerSolution = [&](SolutionDialog&) {
        if (solutionCaptions.size() == 3) Click(DialogControls().stopButton);
        else Click(DialogControls().nextButton);
    };
    PressStart();
    EXPECT_EQ(solutionCaptions.size(), 3u);
    EXPECT_EQ(Caption(), "Opl. 3");
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_TRUE(Controls().startButton->isEnabled());
}

}  // namespace
}  // namespace tessalune::testing
