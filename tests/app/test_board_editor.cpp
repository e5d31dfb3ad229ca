// The board editor, opened with "Edit...": drawing on the grid, the pieces,
// the name, undo and redo, the status line, saving and opening board files,
// and the questions about unsaved changes.

#include <signal.h>
#include <sys/resource.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

#include "board_editor.h"
#include "board_grid.h"
#include "board_texts.h"
#include "canvas_image.h"
#include "catalogue/board_list.h"
#include "desktop_fixture.h"
#include "edited_board.h"
#include "editor_grid.h"
#include "piece_drawing_dialog.h"
#include "piece_icons.h"
#include "piece_picker.h"
#include "picture/board_drawing.h"
#include "search/coverings.h"
#include "user_boards.h"

namespace tessalune {

// A board in the failure messages as its name, pieces, syms and drawing.
void PrintTo(const EditedBoard& board, std::ostream* out) {
    *out << "\"" << board.Name << "\" (" << KindsText(board.Kinds) << (board.Mirror ? "" : "; face up") << "; syms "
         << (board.Syms ? std::to_string(*board.Syms) : "-") << ")";
    for (const GridPosition& p : board.Cells()) *out << " " << p.Line << "," << p.X;
}

namespace testing {
namespace {

struct EditorControls {
    QLineEdit* nameEdit = nullptr;
    QLabel* statusLabel = nullptr;
    QLabel* countLabel = nullptr;
    BoardGrid* grid = nullptr;
    PiecePicker* picker = nullptr;
    QComboBox* pieceSet = nullptr;
    QListWidget* pieceList = nullptr;
    QSpinBox* copies = nullptr;
    QPushButton* allPieces = nullptr;
    QPushButton* noPieces = nullptr;
    QCheckBox* mirror = nullptr;
    QPushButton* drawPiece = nullptr;
    QLabel* piecesSummary = nullptr;

    explicit EditorControls(const QWidget& editor)
        : nameEdit(Child<QLineEdit>(editor, "nameEdit")),
          statusLabel(Child<QLabel>(editor, "statusLabel")),
          countLabel(Child<QLabel>(editor, "countLabel")),
          grid(Child<BoardGrid>(editor, "boardGrid")),
          picker(Child<PiecePicker>(editor, "piecePicker")),
          pieceSet(Child<QComboBox>(editor, "pieceSetChoice")),
          pieceList(Child<QListWidget>(editor, "pieceList")),
          copies(Child<QSpinBox>(editor, "copiesBox")),
          allPieces(Child<QPushButton>(editor, "allPiecesButton")),
          noPieces(Child<QPushButton>(editor, "noPiecesButton")),
          mirror(Child<QCheckBox>(editor, "mirrorBox")),
          drawPiece(Child<QPushButton>(editor, "drawPieceButton")),
          piecesSummary(Child<QLabel>(editor, "piecesSummary")) {}

    bool Complete() const {
        return nameEdit && statusLabel && countLabel && grid && picker && pieceSet && pieceList && copies &&
               allPieces && noPieces && mirror && drawPiece && piecesSummary;
    }
};

// The sets of the picker's choice.
constexpr int PentiamondSet = 4;
constexpr int HexiamondSet = 5;
constexpr int OneSidedTetriamondSet = 8 + 3;
constexpr int OctiamondSet = 7;
constexpr int OneSidedOctiamondSet = 8 + 7;
constexpr int DrawnSet = 16;

// The block of a board file that draws the piece.
std::string PieceBlock(const PieceKind& piece) {
    std::string block = "piece " + piece.Name + ":\n";
    for (const std::string& row : ShapeDrawing(piece.Form)) block.append(row).append("\n");
    return block;
}

// The board's pieces by name, in their order: "A B D".
std::string Names(const EditedBoard& board) {
    std::string names;
    for (const PieceKind& kind : board.Kinds) names.append(names.empty() ? "" : " ").append(kind.Name);
    return names;
}

class BoardEditorTest : public DesktopTest {
protected:
    // Clicks "Edit..." and waits for the editor to show.
    void OpenEditor() {
        Click(Controls().editButton);
        editor_ = Main().Editor();
        ASSERT_NE(editor_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor_));
        editor_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor_));
        controls_ = std::make_unique<EditorControls>(*editor_);
        ASSERT_TRUE(controls_->Complete());
    }

    BoardEditor& Editor() { return *editor_; }
    const EditorControls& EditorControl() const { return *controls_; }
    const EditedBoard& Board() const { return editor_->Board(); }
    std::string Status() const { return controls_->statusLabel->text().toStdString(); }
    std::string CountText() const { return controls_->countLabel->text().toStdString(); }
    // Waits until the count shown is no longer under way.
    bool CountSettled() {
        return QTest::qWaitFor([this] { return CountText().rfind("counting", 0) != 0; }, SearchTimeoutMs);
    }

    void ClickTriangle(const GridPosition& p) {
        QTest::mouseClick(controls_->grid, Qt::LeftButton, Qt::NoModifier, controls_->grid->CentreOf(p));
    }
    // Drags from the first triangle's middle through the others' to the last's.
    void Drag(const std::vector<GridPosition>& way) {
        BoardGrid* grid = controls_->grid;
        QPoint at = grid->CentreOf(way.front());
        QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, at);
        for (std::size_t i = 1; i < way.size(); ++i) {
            // A few moves on the way, as a hand makes them.
            const QPoint from = at, to = grid->CentreOf(way[i]);
            for (int step = 1; step <= 3; ++step) QTest::mouseMove(grid, from + (to - from) * step / 3);
            at = to;
        }
        QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, at);
    }
    // The keys of an action, pressed in the editor (active again, as it is
    // after a dialog closes).
    void Shortcut(QKeySequence::StandardKey key) {
        QKeySequence sequence(key);
        if (key == QKeySequence::SaveAs && sequence.isEmpty()) sequence = QKeySequence(QStringLiteral("Ctrl+Shift+S"));
        Shortcut(sequence);
    }
    void Shortcut(const QKeySequence& sequence) {
        ASSERT_FALSE(sequence.isEmpty());
        editor_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor_));
        QTest::keySequence(editor_, sequence);
    }
    // Clicks the triangles of a drawing with its first line at line top and
    // its first column at column left.
    void DrawAt(const std::vector<std::string>& drawing, int top, int left) {
        for (std::size_t line = 0; line < drawing.size(); ++line)
            for (std::size_t column = 0; column < drawing[line].size(); ++column)
                if (drawing[line][column] == 'X')
                    ClickTriangle({top + static_cast<int>(line), left + static_cast<int>(column)});
    }
    // Checks or unchecks a piece of the set shown, as a click on its box does.
    void CheckPiece(int row, bool checked) {
        QListWidgetItem* item = controls_->pieceList->item(row);
        ASSERT_NE(item, nullptr) << row;
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    bool PieceChecked(int row) const { return controls_->pieceList->item(row)->checkState() == Qt::Checked; }
    // The hexiamonds of the set, each once, and no other piece.
    void ChoosePieces(PieceSet pieces) {
        controls_->pieceSet->setCurrentIndex(HexiamondSet);
        for (int piece = 1; piece <= PieceCount; ++piece)
            if (PieceChecked(piece - 1) != ((pieces >> (piece - 1) & 1) != 0))
                CheckPiece(piece - 1, (pieces >> (piece - 1) & 1) != 0);
    }
    void TypeName(const QString& name) {
        controls_->nameEdit->selectAll();
        QTest::keyClicks(controls_->nameEdit, name);
    }
    // Draws the hexagon of Hexagon24 away from the grid's corner, with its
    // name and pieces.
    void DrawHexagon() {
        ASSERT_TRUE(Editor().NewBoard());
        DrawAt({"..XXXXX", ".XXXXXXX", ".XXXXXXX", "..XXXXX"}, 3, 5);
        ChoosePieces(0b10100011);  // A B F H
        TypeName(QStringLiteral("Hexagon 24"));
    }
    // Answers the file dialog with a path, noting the folder and file name
    // it offered.
    void ChooseFile(const QString& path) {
        answerFileDialog = [this, path](QFileDialog& dialog) {
            offeredFolder = dialog.directory().absolutePath();
            offeredName = dialog.selectedFiles().value(0);
            offeredTitle = dialog.windowTitle();
            return path;
        };
    }

    // Names the board and saves it as this file of the board folder; the
    // file's path.
    QString SaveNamed(const QString& name, const QString& file) {
        TypeName(name);
        const QString path = BoardFolder() + "/" + file;
        ChooseFile(path);
        Shortcut(QKeySequence::Save);
        return path;
    }

    QString offeredFolder, offeredName, offeredTitle;

private:
    BoardEditor* editor_ = nullptr;
    std::unique_ptr<EditorControls> controls_;
};

// The triangles with their kind, at the corners of the grid and inside it.
const std::vector<GridPosition> SomeTriangles = {{0, 0}, {0, 1}, {0, 63}, {1, 0}, {5, 10}, {5, 11},
                                                 {20, 33}, {47, 0}, {47, 62}, {47, 63}};

TEST_F(BoardEditorTest, ClicksAddAndRemoveTriangles) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_TRUE(Editor().NewBoard());
    for (const GridPosition& p : SomeTriangles) ClickTriangle(p);
    std::vector<GridPosition> sorted = SomeTriangles;
    std::sort(sorted.begin(), sorted.end(), [](const GridPosition& a, const GridPosition& b) {
        return a.Line != b.Line ? a.Line < b.Line : a.X < b.X;
    });
    EXPECT_EQ(Board().Cells(), sorted);

    for (const GridPosition& p : SomeTriangles) {
        ClickTriangle(p);
        EXPECT_FALSE(Board().Has(p)) << p.Line << "," << p.X;
    }
    EXPECT_EQ(Board().CellCount(), 0);

    // Around the triangles: nothing changes, so the step to undo is still
    // the last triangle's removal.
    QTest::mouseClick(EditorControl().grid, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QTest::mouseClick(EditorControl().grid, Qt::LeftButton, Qt::NoModifier,
                      QPoint(EditorControl().grid->width() - 2, EditorControl().grid->height() - 2));
    EXPECT_EQ(Board().CellCount(), 0);
    Shortcut(QKeySequence::Undo);
    EXPECT_EQ(Board().Cells(), std::vector<GridPosition>{SomeTriangles.back()});
}

// A point anywhere inside a triangle, near any of its corners too, is that
// triangle; the one next to it begins across the edge.
TEST_F(BoardEditorTest, EveryPointOfATriangleHitsIt) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    const BoardGrid& grid = *EditorControl().grid;
    const double side = editor_grid::Side, height = side * std::sqrt(3.0) / 2.0;
    for (const GridPosition& p : SomeTriangles) {
        SCOPED_TRACE(::testing::Message() << p.Line << "," << p.X);
        const QPointF centre = grid.CentreOf(p);
        // Corners relative to the centre: up triangles have their apex above it.
        const double toApex = (p.Up() ? -2.0 : 2.0) * height / 3.0, toBase = (p.Up() ? 1.0 : -1.0) * height / 3.0;
        for (const QPointF corner : {QPointF(0, toApex), QPointF(-side / 2, toBase), QPointF(side / 2, toBase)}) {
            const GridPosition hit = grid.TriangleAt(centre + corner * 0.9);
            EXPECT_TRUE(hit == p) << "near a corner: " << hit.Line << "," << hit.X;
        }
        const GridPosition beyond = grid.TriangleAt(centre + QPointF(side * 0.6, 0));
        EXPECT_TRUE((beyond == GridPosition{p.Line, p.X + 1})) << beyond.Line << "," << beyond.X;
    }
}

// A drag gives every triangle it passes the state its first triangle takes,
// as one step to undo.
TEST_F(BoardEditorTest, DragPaintsWithTheFirstTrianglesNewState) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_TRUE(Editor().NewBoard());
    ClickTriangle({3, 5});
    ClickTriangle({3, 7});

    Drag({{3, 3}, {3, 11}});
    for (int x = 3; x <= 11; ++x) EXPECT_TRUE(Board().Has({3, x})) << x;
    EXPECT_EQ(Board().CellCount(), 9);
    EXPECT_EQ(Status().substr(0, 8), "9 cells,");

    Shortcut(QKeySequence::Undo);
    EXPECT_EQ(Board().Cells(), (std::vector<GridPosition>{{3, 5}, {3, 7}}));

    // Starting on a cell removes; the empty triangles passed stay empty.
    Drag({{3, 5}, {3, 9}});
    EXPECT_EQ(Board().CellCount(), 0);
    Shortcut(QKeySequence::Undo);
    EXPECT_EQ(Board().Cells(), (std::vector<GridPosition>{{3, 5}, {3, 7}}));
    Shortcut(QKeySequence::Redo);
    EXPECT_EQ(Board().CellCount(), 0);

    // Down a column of the grid, through up and down triangles alike, then
    // along a line: the way the mouse went, not straight from end to end.
    Drag({{0, 20}, {9, 20}, {9, 30}});
    for (int line = 0; line <= 9; ++line) EXPECT_TRUE(Board().Has({line, 20})) << line;
    for (int x = 20; x <= 30; ++x) EXPECT_TRUE(Board().Has({9, x})) << x;
    EXPECT_EQ(Board().CellCount(), 10 + 10);
}

TEST_F(BoardEditorTest, PieceListShowsAndTogglesThePieces) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_TRUE(Editor().NewBoard());
    EXPECT_EQ(EditorControl().pieceSet->currentText(), "hexiamonds");
    ASSERT_EQ(EditorControl().pieceList->count(), PieceCount);
    for (int piece = 1; piece <= PieceCount; ++piece) {
        QListWidgetItem* item = EditorControl().pieceList->item(piece - 1);
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_EQ(item->text(), QString(QChar::fromLatin1(PieceLetter(piece))));
        EXPECT_TRUE(PieceChecked(piece - 1));
        // The picture holds the piece's colour of the board picture.
        const QImage icon = item->icon().pixmap(PieceIconSize).toImage().convertToFormat(QImage::Format_ARGB32);
        int pixels = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                pixels += (icon.pixel(x, y) & 0xFFFFFF) == PieceColors[piece] && qAlpha(icon.pixel(x, y)) == 255;
        EXPECT_GT(pixels, 40);
    }
    EXPECT_EQ(Names(Board()), "A B C D E F G H I J K L");

    CheckPiece(2, false);   // C
    CheckPiece(11, false);  // L
    EXPECT_EQ(Names(Board()), "A B D E F G H I J K");
    EXPECT_FALSE(PieceChecked(2));
    EXPECT_EQ(Status(), "0 cells, 10 pieces need 60");
    EXPECT_EQ(EditorControl().piecesSummary->text(), "On the board: A, B, D, E, F, G, H, I, J, K");

    Shortcut(QKeySequence::Undo);
    EXPECT_TRUE(PieceChecked(11));
    EXPECT_EQ(Names(Board()), "A B D E F G H I J K L");
    CheckPiece(2, true);  // back in its place among the others
    EXPECT_EQ(Names(Board()), "A B C D E F G H I J K L");
}

// Pieces of other families, copies, one-sided sets and pieces kept face up:
// each change one step to undo; the board then needs a version-2 file.
TEST_F(BoardEditorTest, PiecesOfEveryFamilyWithCopies) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_TRUE(Editor().NewBoard());
    Click(EditorControl().noPieces);
    EXPECT_EQ(Names(Board()), "");
    EXPECT_EQ(EditorControl().piecesSummary->text(), "No pieces on the board.");

    EditorControl().pieceSet->setCurrentIndex(PentiamondSet);
    ASSERT_EQ(EditorControl().pieceList->count(), 4);
    Click(EditorControl().allPieces);
    EXPECT_EQ(Names(Board()), "5-1 5-2 5-3 5-4");
    EditorControl().pieceList->setCurrentRow(1);
    EditorControl().copies->setValue(3);
    EXPECT_EQ(EditorControl().pieceList->item(1)->text(), "5-2 x3");
    EXPECT_EQ(Status(), "0 cells, 6 pieces need 30");
    EditorControl().copies->setValue(0);
    EXPECT_EQ(Names(Board()), "5-1 5-3 5-4");
    EXPECT_FALSE(PieceChecked(1));

    // One-sided tetriamonds: the mirror images are pieces of their own.
    EditorControl().pieceSet->setCurrentIndex(OneSidedTetriamondSet);
    ASSERT_EQ(EditorControl().pieceList->count(), 4);
    CheckPiece(3, true);
    EXPECT_EQ(KindsText(Board().Kinds), "one-sided 4-3, 5-1, 5-3, 5-4");
    Click(EditorControl().mirror);
    EXPECT_FALSE(Board().Mirror);
    EXPECT_EQ(FileVersionOf(Board()), 2);

    // Undone step by step back to the twelve hexiamonds each once.
    const std::vector<std::string> before = {"one-sided 4-3, 5-1, 5-3, 5-4", "5-1, 5-3, 5-4", "5-1, 5-2 x3, 5-3, 5-4",
                                             "5-1, 5-2, 5-3, 5-4", ""};
    Shortcut(QKeySequence::Undo);
    EXPECT_TRUE(Board().Mirror);
    EXPECT_TRUE(EditorControl().mirror->isChecked());
    for (const std::string& kinds : before) {
        EXPECT_EQ(KindsText(Board().Kinds), kinds);
        Shortcut(QKeySequence::Undo);
    }
    EXPECT_EQ(Names(Board()), "A B C D E F G H I J K L");
    EXPECT_FALSE(Editor().HasUnsavedChanges());
}

// Lays out every widget that waits to be laid out again, layouts within
// layouts included.
void SettleLayouts() {
    for (int round = 0; round < 3; ++round) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// The drawing stays where it is, and keeps most of its room, however long
// the texts around it grow: a click lands where the user aimed.
TEST_F(BoardEditorTest, TheDrawingStaysPutWhateverTheTextsAroundIt) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_TRUE(Editor().NewBoard());
    BoardGrid* grid = EditorControl().grid;
    auto* area = qobject_cast<QScrollArea*>(grid->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    // The window as it first settles: the same for a tenth of a second.
    QPoint before(-1, -1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            SettleLayouts();
            const QPoint now = grid->mapTo(&Editor(), QPoint(0, 0));
            const bool settled = now == before;
            before = now;
            if (!settled) QTest::qWait(100);
            return settled;
        },
        5000));
    const int room = area->height();

    // Every octiamond and every one-sided one: a list of about 200 names.
    EditorControl().pieceSet->setCurrentIndex(OctiamondSet);
    Click(EditorControl().allPieces);
    EditorControl().pieceSet->setCurrentIndex(OneSidedOctiamondSet);
    Click(EditorControl().allPieces);
    ASSERT_GT(EditorControl().piecesSummary->text().size(), 1000);
    // A status line of several lines, as many pieces placed in advance make.
    EditorControl().statusLabel->setText(QString("1 cell, 2 pieces need 12; ").repeated(20));
    SettleLayouts();
    EXPECT_EQ(grid->mapTo(&Editor(), QPoint(0, 0)), before);
    EXPECT_GE(area->height(), room * 3 / 4);
}

// A piece of one's own drawn in its dialog: refused while it has no name,
// a name that is taken or triangles that are not joined; then on the board,
// in the drawn set, saved as a version-2 file and opened again.
TEST_F(BoardEditorTest, DrawsAPieceOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_TRUE(Editor().NewBoard());
    std::vector<std::string> problems;
    answerOtherDialog = [&](QWidget& modal) {
        auto* dialog = qobject_cast<PieceDrawingDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        auto* name = Child<QLineEdit>(*dialog, "pieceNameEdit");
        auto* problem = Child<QLabel>(*dialog, "pieceProblem");
        auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        const auto click = [&](const GridPosition& p) {
            QTest::mouseClick(dialog->Grid(), Qt::LeftButton, Qt::NoModifier, dialog->Grid()->CentreOf(p));
        };
        problems.push_back(problem->text().toStdString());
        click({1, 1});
        click({1, 4});  // not joined to the first
        name->setText(QStringLiteral("A"));
        problems.push_back(problem->text().toStdString());
        name->setText(QStringLiteral("bar"));
        problems.push_back(problem->text().toStdString());
        EXPECT_FALSE(ok->isEnabled());
        click({1, 2});
        click({1, 3});
        problems.push_back(problem->text().toStdString());
        ASSERT_TRUE(ok->isEnabled());
        Click(ok);
    };
    Click(EditorControl().drawPiece);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "the piece needs a name",
                            "the piece name \"A\" is taken by the program (\"tessalune-cli pieces\" lists its names)",
                            "piece \"bar\" is not joined edge to edge", "4 triangles"}));
    ASSERT_EQ(Board().Kinds.size(), 13u);
    const PieceKind bar = Board().Kinds.back();
    EXPECT_EQ(bar.Name, "bar");
    EXPECT_TRUE(bar.Drawn);
    EXPECT_EQ(bar.Form, NormalizedShape({{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
    EXPECT_EQ(EditorControl().pieceSet->currentIndex(), DrawnSet);
    ASSERT_EQ(EditorControl().pieceList->count(), 1);
    EXPECT_TRUE(PieceChecked(0));
    EXPECT_EQ(Status(), "0 cells, 13 pieces need 76");

    // Left out, it stays in the drawn set, to be taken again.
    CheckPiece(0, false);
    EXPECT_EQ(Board().Kinds.size(), 12u);
    ASSERT_EQ(EditorControl().pieceList->count(), 1);
    CheckPiece(0, true);
    EditorControl().copies->setValue(2);
    EditorControl().pieceSet->setCurrentIndex(HexiamondSet);
    Click(EditorControl().noPieces);
    CheckPiece(4, true);  // E
    EXPECT_EQ(KindsText(Board().Kinds), "E, bar x2");
    DrawAt({"XXXXXXX", "XXXXXXX"}, 0, 0);
    EXPECT_EQ(Status(), "14 cells, 3 pieces need 14; 1 part: 14 cells; symmetries: 4");
    const QString path = SaveNamed(QStringLiteral("Bars"), QStringLiteral("bars.board"));
    EXPECT_EQ(ReadFile(path), "tessalune board 2\nname: Bars\npieces: E, bar x2\n" + PieceBlock(bar) +
                                  "board:\nXXXXXXX\nXXXXXXX\n");
    ASSERT_TRUE(CountSettled());
    EXPECT_EQ(CountText(), "2 coverings, 1 distinct");
    const EditedBoard saved = Board();
    ASSERT_TRUE(Editor().NewBoard());
    ASSERT_TRUE(Editor().OpenFile(path));
    EXPECT_EQ(Board(), WithMargin(saved));  // room to grow up and to the left
}

// A piece drawn for the board and then left out stays in the file saved, and
// in the drawn set when the file is opened again: the drawing is not lost.
TEST_F(BoardEditorTest, APieceDrawnAndLeftOutIsKeptInTheFile) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_TRUE(Editor().NewBoard());
    answerOtherDialog = [&](QWidget& modal) {
        auto* dialog = qobject_cast<PieceDrawingDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        for (const GridPosition& p : {GridPosition{1, 1}, GridPosition{1, 2}, GridPosition{1, 3}})
            QTest::mouseClick(dialog->Grid(), Qt::LeftButton, Qt::NoModifier, dialog->Grid()->CentreOf(p));
        Child<QLineEdit>(*dialog, "pieceNameEdit")->setText(QStringLiteral("wedge"));
        Click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    };
    Click(EditorControl().drawPiece);
    ASSERT_EQ(Board().Kinds.size(), 13u);
    const PieceKind wedge = Board().Kinds.back();
    CheckPiece(0, false);
    EditorControl().pieceSet->setCurrentIndex(HexiamondSet);
    Click(EditorControl().noPieces);
    CheckPiece(4, true);  // E
    DrawAt({"XXXXXX"}, 0, 0);
    const QString path = SaveNamed(QStringLiteral("Spare"), QStringLiteral("spare.board"));
    EXPECT_EQ(ReadFile(path), "tessalune board 2\nname: Spare\npieces: E\n" + PieceBlock(wedge) + "board:\nXXXXXX\n");

    ASSERT_TRUE(Editor().NewBoard());
    EditorControl().pieceSet->setCurrentIndex(DrawnSet);
    EXPECT_EQ(EditorControl().pieceList->count(), 0);
    ASSERT_TRUE(Editor().OpenFile(path));
    EXPECT_EQ(KindsText(Board().Kinds), "E");
    EditorControl().pieceSet->setCurrentIndex(DrawnSet);
    ASSERT_EQ(EditorControl().pieceList->count(), 1);
    EXPECT_FALSE(PieceChecked(0));
    CheckPiece(0, true);
    EXPECT_EQ(KindsText(Board().Kinds), "E, wedge");
    EXPECT_EQ(Board().Kinds.back().Form, wedge.Form);
}

// Steps of every kind undone and redone in turn; typing in the name field is
// one step.
TEST_F(BoardEditorTest, UndoAndRedoEveryKindOfStep) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_TRUE(Editor().NewBoard());
    const EditedBoard empty = Board();
    ClickTriangle({2, 2});
    const EditedBoard afterClick = Board();
    CheckPiece(0, false);
    const EditedBoard afterPiece = Board();
    TypeName(QStringLiteral("Mine"));
    const EditedBoard named = Board();
    EXPECT_EQ(named.Name, "Mine");
    EXPECT_TRUE(Editor().HasUnsavedChanges());
    EXPECT_TRUE(Editor().isWindowModified());

    const std::vector<EditedBoard> before = {afterPiece, afterClick, empty};
    for (const EditedBoard& expected : before) {
        Shortcut(QKeySequence::Undo);
        EXPECT_EQ(Board(), expected);
        EXPECT_EQ(EditorControl().nameEdit->text().toStdString(), expected.Name);
        EXPECT_EQ(PieceChecked(0), expected.Kinds.front().Name == "A");
    }
    EXPECT_FALSE(Editor().HasUnsavedChanges());
    EXPECT_FALSE(Editor().isWindowModified());

    for (const EditedBoard& expected : {afterClick, afterPiece, named}) {
        Shortcut(QKeySequence::Redo);
        EXPECT_EQ(Board(), expected);
    }
    EXPECT_EQ(EditorControl().nameEdit->text(), "Mine");
}

// The status line: the cells against what the pieces need, the parts, the
// symmetries, and whether a covering is possible at all.
TEST_F(BoardEditorTest, StatusLineSumsUpTheBoard) {
    struct Case {
        const char* what;
        std::vector<std::string> drawing;
        PieceSet pieces;
        std::string status;
    };
    const std::vector<Case> cases = {
        {"full", {"..XXXXX", ".XXXXXXX", ".XXXXXXX", "..XXXXX"}, 0b10100011,
         "24 cells, 4 pieces need 24; 1 part: 24 cells; symmetries: 12"},
        {"short", {".XXXXXXXXX", "XXXXXXXXX"}, 0b10100011,
         "18 cells, 4 pieces need 24; 1 part: 18 cells; symmetries: 1"},
        {"impossible", {"XXXXXXXXXXXXXX", "", "XXXXXXXXXX"}, 0b10100011,
         "24 cells, 4 pieces need 24; 2 parts: 14 and 10 cells; symmetries: 1; "
         "no covering is possible: a part of 14 cells"},
        {"one triangle", {".X"}, 1, "1 cell, 1 piece needs 6; 1 part: 1 cell; symmetries: 6; "
                                    "no covering is possible: a part of 1 cell"},
        {"empty", {}, AllPieceSet, "0 cells, 12 pieces need 72"},
    };
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    answerQuestion = QMessageBox::Discard;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ASSERT_TRUE(Editor().NewBoard());
        DrawAt(test.drawing, 2, 2);
        ChoosePieces(test.pieces);
        EXPECT_EQ(Status(), test.status);
    }
}

TEST_F(BoardEditorTest, SaveAndOpenRoundTrip) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(DrawHexagon());
    const QString path = BoardFolder() + "/Hexagon 24.board";
    ChooseFile(path);
    Shortcut(QKeySequence::Save);

    // The file dialog offered the board folder and a file named after the board.
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(offeredTitle, "Save Board");
    EXPECT_EQ(offeredFolder, BoardFolder());
    EXPECT_EQ(offeredName, path);
    EXPECT_TRUE(messages.empty());
    // Moved to the top left corner of the drawing, without turning a triangle over.
    EXPECT_EQ(ReadFile(path), Hexagon24);
    EXPECT_FALSE(Editor().HasUnsavedChanges());
    EXPECT_EQ(Editor().FilePath(), path);
    EXPECT_EQ(Editor().windowTitle(), "Hexagon 24.board[*] - Board editor");

    // The board joins the main window's list, selected, and stays for the next run.
    EXPECT_EQ(Controls().boardList->count(), 7);
    EXPECT_EQ(Controls().boardList->currentText(), "Hexagon 24");
    EXPECT_TRUE(IsOutlineOf(Controls().boardImage->Picture(), BoardFromFile(ParseBoardFile(Hexagon24))));

    Shortcut(QKeySequence::New);
    EXPECT_EQ(Board().CellCount(), 0);
    EXPECT_EQ(Editor().windowTitle(), "Untitled[*] - Board editor");
    ChooseFile(path);
    Shortcut(QKeySequence::Open);
    EXPECT_EQ(offeredTitle, "Open Board");
    EXPECT_EQ(Board(), WithMargin(EditedBoardOf(ParseBoardFile(Hexagon24))));
    EXPECT_EQ(EditorControl().nameEdit->text(), "Hexagon 24");
    EXPECT_EQ(Status(), "24 cells, 4 pieces need 24; 1 part: 24 cells; symmetries: 12");
    EXPECT_FALSE(Editor().HasUnsavedChanges());

    Editor().close();
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    EXPECT_EQ(Controls().boardList->itemText(6), "Hexagon 24");
}

// Save As of a board that has a file offers that file; a second Save
// writes there without asking.
TEST_F(BoardEditorTest, SaveWritesToTheBoardsFile) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    const QString path = BoardFolder() + "/hex.board";
    WriteFile(path, Hexagon24);
    ASSERT_TRUE(Editor().OpenFile(path));
    ClickTriangle({0, 2});
    ClickTriangle({0, 3});
    CheckPiece(1, false);    // B off
    ClickTriangle({0, 2});  // an up triangle again...
    ClickTriangle({0, 3});  // ...and the down one
    CheckPiece(1, true);     // B on
    TypeName(QStringLiteral("Renamed"));
    Shortcut(QKeySequence::Save);
    EXPECT_EQ(fileDialogs, 0);
    EXPECT_EQ(ReadFile(path), Renamed(Hexagon24, "Renamed"));
    EXPECT_EQ(Controls().boardList->currentText(), "Renamed");
    EXPECT_EQ(Controls().boardList->count(), 7);

    ChooseFile(QString());  // cancelled
    Shortcut(QKeySequence::SaveAs);
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(offeredName, path);
}

// A board saved outside the board folder is kept in it too, in one copy
// that later saves replace.
TEST_F(BoardEditorTest, BoardSavedElsewhereIsKeptInTheBoardFolder) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(DrawHexagon());
    const QString elsewhere = ScratchPath("elsewhere.board");
    ChooseFile(elsewhere);
    Shortcut(QKeySequence::Save);
    const QString kept = BoardFolder() + "/Hexagon 24.board";
    EXPECT_EQ(ReadFile(elsewhere), Hexagon24);
    EXPECT_EQ(ReadFile(kept), Hexagon24);

    TypeName(QStringLiteral("Hexagon"));
    Shortcut(QKeySequence::Save);
    EXPECT_EQ(ReadFile(elsewhere), Renamed(Hexagon24, "Hexagon"));
    EXPECT_EQ(ReadFile(kept), Renamed(Hexagon24, "Hexagon"));
    EXPECT_EQ(QDir(BoardFolder()).entryList(QDir::Files), QStringList{"Hexagon 24.board"});
    ASSERT_EQ(Main().UserBoards().size(), 1u);
    EXPECT_EQ(Main().UserBoards()[0].Path, kept);
    // A built-in board has that name too.
    EXPECT_EQ(Controls().boardList->currentText(), "Hexagon (Hexagon 24.board)");
}

// Saving a board that no board file can hold yet says what is wrong, and
// asks for no file.
TEST_F(BoardEditorTest, SavingABoardThatIsNotValidYetSaysWhy) {
    struct Case {
        const char* what;
        std::vector<std::string> drawing;
        PieceSet pieces;
        const char* name;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no name", {"..XXXXX", ".XXXXXXX", ".XXXXXXX", "..XXXXX"}, 0b10100011, "",
         "The board cannot be saved: the name is empty."},
        {"blank name", {"XX", ".XXXX"}, 1, "   ", "The board cannot be saved: the name is empty."},
        {"short", {"..XXXXX", ".XXXXXXX"}, 0b10100011, "Short",
         "The board cannot be saved: the drawing has 12 cells, but 4 pieces cover 24."},
        {"no cells", {}, AllPieceSet, "Empty", "The board cannot be saved: the drawing has no cells."},
        {"no pieces", {"XX", ".XXXX"}, 0, "Bare", "The board cannot be saved: no pieces are named."},
        {"larger than version 1 draws", std::vector<std::string>(6, std::string(13, 'X')), AllPieceSet, "Large",
         "The board cannot be saved: the drawing has 78 cells, but the pieces have 72 triangles."},
    };
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        messages.clear();
        answerQuestion = QMessageBox::Discard;
        ASSERT_TRUE(Editor().NewBoard());
        DrawAt(test.drawing, 0, 0);
        ChoosePieces(test.pieces);
        TypeName(QString::fromLatin1(test.name));
        for (QKeySequence::StandardKey key : {QKeySequence::Save, QKeySequence::SaveAs}) Shortcut(key);
        EXPECT_EQ(Texts(messages), (std::vector<std::string>{test.message, test.message}));
        EXPECT_EQ(fileDialogs, 0);
        EXPECT_TRUE(Editor().HasUnsavedChanges());
    }
    EXPECT_TRUE(QDir(BoardFolder()).entryList(QDir::Files).isEmpty());
}

// A save that fails leaves the file as it was, and the changes unsaved.
TEST_F(BoardEditorTest, FailedSaveLosesNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    const QString path = BoardFolder() + "/hex.board";
    WriteFile(path, Hexagon24);
    ASSERT_TRUE(Editor().OpenFile(path));
    TypeName(QStringLiteral("A name long enough to need more room than the limit allows"));

    // No file may grow beyond 16 bytes for a while (the new text is longer).
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Shortcut(QKeySequence::Save);
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.rfind("Cannot save the board to " + path.toStdString() + ": ", 0), 0u)
        << messages[0].text;
    EXPECT_EQ(ReadFile(path), Hexagon24);
    EXPECT_EQ(QDir(BoardFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"hex.board"});
    EXPECT_TRUE(Editor().HasUnsavedChanges());
    EXPECT_EQ(Controls().boardList->count(), 6) << "a board the save did not keep joined the list";

    Shortcut(QKeySequence::Save);  // with room again
    EXPECT_FALSE(Editor().HasUnsavedChanges());
    EXPECT_EQ(Controls().boardList->itemText(6), "A name long enough to need more room than the limit allows");
}

// After each change the editor counts the board as drawn, saved or not, on
// a thread of its own: the figures are those of the count of the board
// saved, and a change stops the count under way and starts another.
TEST_F(BoardEditorTest, CountsTheBoardAsItIsDrawn) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(DrawHexagon());
    ASSERT_TRUE(CountSettled());
    const BoardDefinition hexagon = BoardFromFile(ParseBoardFile(Hexagon24));
    const std::string figures = std::to_string(CountCoverings(hexagon, 1)) + " coverings, " +
                                std::to_string(CountDistinctCoverings(hexagon, 1)) + " distinct";
    EXPECT_EQ(CountText(), figures);

    // A board too small for its pieces is not counted: the status line says why.
    ClickTriangle({3, 7});
    EXPECT_EQ(CountText(), "");
    ClickTriangle({3, 7});
    EXPECT_EQ(CountText(), "counting...");
    ASSERT_TRUE(CountSettled());
    EXPECT_EQ(CountText(), figures);

    // A built-in board counts for a while: a change stops that count.
    answerQuestion = QMessageBox::Discard;
    ASSERT_TRUE(Editor().EditCopy(BuiltInBoards()[0], "Onion copy"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Editor().Counter().Counting(); }));
    const int stoppedBefore = Editor().Counter().StoppedCounts();
    CheckPiece(0, false);  // piece A off: 66 cells for 66 triangles no more
    EXPECT_FALSE(Editor().Counter().Counting());
    CheckPiece(0, true);
    ASSERT_TRUE(CountSettled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Editor().Counter().Busy(); }, SearchTimeoutMs));
    EXPECT_GT(Editor().Counter().StoppedCounts(), stoppedBefore);
    const std::string path = ScratchPath(QStringLiteral("onion.board")).toStdString();
    ChooseFile(QString::fromStdString(path));
    Shortcut(QKeySequence::SaveAs);
    const BoardDefinition saved = BoardFromFile(ReadBoardFile(path));
    EXPECT_EQ(CountText(), std::to_string(CountCoverings(saved, 2)) + " coverings, " +
                               std::to_string(CountDistinctCoverings(saved, 2)) + " distinct");
}

// Search (F5) sends the board as drawn to the main window, which searches it
// under the name "... (as drawn)", in place of the last one sent.
TEST_F(BoardEditorTest, SearchSendsTheBoardAsDrawnToTheMainWindow) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(DrawHexagon());
    Controls().nonStopBox->setChecked(true);
    ASSERT_NO_FATAL_FAILURE(Shortcut(QKeySequence(Qt::Key_F5)));
    WaitForSearchEnd();
    EXPECT_EQ(Main().SearchedBoard().Cells, BoardFromFile(ParseBoardFile(Hexagon24)).Cells);
    EXPECT_EQ(Controls().boardList->currentText(), "Hexagon 24 (as drawn)");
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"Ready"});
    EXPECT_EQ(Caption(), "Opl. 12");
    EXPECT_TRUE(Editor().HasUnsavedChanges());

    ClickTriangle({3, 7});  // now 23 cells: no board to search
    ASSERT_NO_FATAL_FAILURE(Shortcut(QKeySequence(Qt::Key_F5)));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text.rfind("The board cannot be searched: the drawing has 23 cells", 0), 0u)
        << messages[1].text;
    ClickTriangle({3, 7});
    TypeName(QStringLiteral("Again"));
    ASSERT_NO_FATAL_FAILURE(Shortcut(QKeySequence(Qt::Key_F5)));
    WaitForSearchEnd();
    EXPECT_EQ(Controls().boardList->count(), 7);
    EXPECT_EQ(Controls().boardList->currentText(), "Again (as drawn)");
}

// "Place" puts the piece chosen on the board in advance where the board is
// clicked, turned by R; a click on it takes it away; where it does not fit,
// or no copy is left, it is not placed and the editor says why; painting
// a triangle of it away takes it away too. Each is a step to undo, and the
// board saved holds the pieces placed.
TEST_F(BoardEditorTest, PlacesPiecesInAdvance) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    const QString path = BoardFolder() + "/strip.board";
    WriteFile(path, "tessalune board 2\nname: strip\npieces: pentiamonds x2\nboard:\nXXXXXXXXXXXXXXXXXXXXX\n"
                    ".XXXXXXXXXXXXXXXXXXX\n");
    ASSERT_TRUE(Editor().OpenFile(path));  // two lines and columns down and to the right
    EditorControl().pieceList->setCurrentRow(0);  // 5-1, two copies
    auto* place = Child<QPushButton>(Editor(), "placePieceButton");
    ASSERT_NE(place, nullptr);
    Click(place);
    ASSERT_TRUE(place->isChecked());

    // Turned until it fits around a triangle by the corner.
    const PieceKind first = Board().Kinds.front();
    int turns = 0;
    for (; turns < 12 && Board().Placed.empty(); ++turns) {
        ClickTriangle({2, 3});
        if (Board().Placed.empty()) Shortcut(QKeySequence(Qt::Key_R));
    }
    ASSERT_EQ(Board().Placed.size(), 1u);
    EXPECT_FALSE(messages.empty());  // the orientations that did not fit said so
    const EditedPlacement a = Board().Placed.front();
    EXPECT_EQ(a.Letter, 'a');
    EXPECT_EQ(a.Kind, first.Name);
    const std::vector<Shape> orientations = KindOrientations(first, true);
    EXPECT_NE(std::find(orientations.begin(), orientations.end(), NormalizedShape(a.Cells)), orientations.end());
    for (const GridPosition& p : a.Cells) EXPECT_TRUE(Board().Has(p));
    EXPECT_TRUE(Board().PlacedAt({2, 3}));

    // The second copy at the other end; then a third is refused.
    messages.clear();
    for (int turn = 0; turn < 12 && Board().Placed.size() < 2; ++turn) {
        ClickTriangle({2, 21});
        if (Board().Placed.size() < 2) Shortcut(QKeySequence(Qt::Key_R));
    }
    ASSERT_EQ(Board().Placed.size(), 2u);
    EXPECT_EQ(Board().Placed.back().Letter, 'b');
    messages.clear();
    ClickTriangle({2, 12});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The piece cannot be placed there: every copy of " + first.Name + " is placed already.");
    EXPECT_EQ(Board().Placed.size(), 2u);

    // A click on a placed piece takes it away; undo brings it back.
    ClickTriangle(a.Cells.back());
    EXPECT_EQ(Board().Placed.size(), 1u);
    Shortcut(QKeySequence::Undo);
    EXPECT_EQ(Board().Placed.size(), 2u);

    // Saved: the file holds both; it counts as the editor counts it.
    ChooseFile(path);
    Shortcut(QKeySequence::Save);
    const BoardFileContents saved = ReadBoardFile(path.toStdString());
    ASSERT_EQ(saved.Placed.size(), 2u);
    ASSERT_TRUE(CountSettled());
    const BoardDefinition board = BoardFromFile(saved);
    EXPECT_EQ(CountText(), std::to_string(CountCoverings(board, 1)) + " coverings, " +
                               std::to_string(CountDistinctCoverings(board, 1)) + " distinct");
    EXPECT_NE(Status().find("placed in advance: a = 5-1, b = 5-1"), std::string::npos) << Status();

    // Painting away a triangle of a placed piece takes the piece away.
    Click(place);
    ASSERT_FALSE(place->isChecked());
    ClickTriangle(a.Cells.front());
    EXPECT_EQ(Board().Placed.size(), 1u);
    Shortcut(QKeySequence::Undo);
    EXPECT_EQ(Board().Placed.size(), 2u);
    EXPECT_TRUE(Board().Has(a.Cells.front()));

    // A new board starts by drawing.
    Click(place);
    ASSERT_TRUE(place->isChecked());
    ASSERT_TRUE(Editor().NewBoard());
    EXPECT_FALSE(place->isChecked());
}

// A version-2 board opens with its pieces, copies, drawn pieces and
// "mirror: no", shows the set of its first piece, counts as the command line
// does, and is saved as it was read.
TEST_F(BoardEditorTest, AVersionTwoBoardOpensAndSavesAsItWas) {
    const std::string text =
        "tessalune board 2\nname: Strip mix\npieces: tetriamonds, pentiamonds x2, P\nmirror: no\npiece P:\nXXX\n"
        "board:\nXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n.XXXXXXXXXXXXXXXXXXXXXXXXXXX\n";
    WriteFile(BoardFolder() + "/strip.board", text);
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    Controls().boardList->setCurrentIndex(6);
    Click(Controls().editButton);
    EXPECT_TRUE(messages.empty());
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    const BoardFileContents contents = ParseBoardFile(text);
    EXPECT_EQ(Board().Kinds, contents.Kinds);
    EXPECT_FALSE(Board().Mirror);
    EXPECT_FALSE(EditorControl().mirror->isChecked());
    EXPECT_EQ(EditorControl().pieceSet->currentText(), "tetriamonds");
    EXPECT_EQ(Status(), "55 cells, 12 pieces need 55; 1 part: 55 cells; symmetries: 1");
    ASSERT_TRUE(CountSettled());
    const BoardDefinition board = BoardFromFile(contents);
    EXPECT_EQ(CountText(), std::to_string(CountCoverings(board, 1)) + " coverings, " +
                               std::to_string(CountDistinctCoverings(board, 1)) + " distinct");

    const QString copy = ScratchPath(QStringLiteral("copy.board"));
    ChooseFile(copy);
    Shortcut(QKeySequence::SaveAs);
    EXPECT_EQ(ReadFile(copy), BoardFileText(contents));
}

// A user boards folder that cannot be made is said before the file dialog,
// which then starts in the home folder: the board goes only where the user
// chose, never into the working directory.
TEST_F(BoardEditorTest, SaveAsWithoutABoardFolderSaysSoFirst) {
    ASSERT_TRUE(QDir(BoardFolder()).removeRecursively());
    WriteFile(BoardFolder(), "a file where the folder should be\n");
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(DrawHexagon());
    const QString chosen = ScratchPath(QStringLiteral("chosen.board"));
    int messagesAtDialog = -1;
    answerFileDialog = [&](QFileDialog& dialog) {
        messagesAtDialog = static_cast<int>(messages.size());
        offeredFolder = dialog.directory().absolutePath();
        return chosen;
    };
    Shortcut(QKeySequence::Save);

    ASSERT_EQ(fileDialogs, 1);
    EXPECT_EQ(messagesAtDialog, 1);
    ASSERT_GE(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("cannot be made"), std::string::npos) << messages[0].text;
    EXPECT_EQ(offeredFolder, QDir::homePath());
    EXPECT_EQ(ReadFile(chosen).rfind("tessalune board 1\n", 0), 0u);
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("Hexagon 24.board"))));
    EXPECT_EQ(ReadFile(BoardFolder()), "a file where the folder should be\n");
}

// New, Open, closing the editor and "Edit..." ask first when the board has
// changes that are not saved; Cancel leaves all as it was.
TEST_F(BoardEditorTest, UnsavedChangesAreAskedAbout) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_TRUE(Editor().NewBoard());
    ClickTriangle({1, 1});
    TypeName(QStringLiteral("Unsaved"));
    const EditedBoard changed = Board();

    answerQuestion = QMessageBox::Cancel;
    Shortcut(QKeySequence::New);
    Shortcut(QKeySequence::Open);
    Shortcut(QKeySequence::Close);
    Click(Controls().editButton);
    ASSERT_EQ(questions.size(), 4u);
    for (const QuestionSeen& question : questions) {
        EXPECT_EQ(question.text, "The board \"Unsaved\" has changes that are not saved.");
        EXPECT_EQ(question.objectName, "unsavedChangesBox");
    }
    EXPECT_EQ(Board(), changed);
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_EQ(fileDialogs, 0);

    // Closing the main window asks too, and Cancel keeps both open.
    Main().close();
    EXPECT_EQ(questions.size(), 5u);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_TRUE(Editor().isVisible());

    answerQuestion = QMessageBox::Discard;
    Shortcut(QKeySequence::New);
    EXPECT_EQ(questions.size(), 6u);
    EXPECT_EQ(Board(), EditedBoard{});
    Shortcut(QKeySequence::New);  // nothing to lose now
    EXPECT_EQ(questions.size(), 6u);
}

TEST_F(BoardEditorTest, AnsweringSaveSavesFirst) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_NO_FATAL_FAILURE(DrawHexagon());
    answerQuestion = QMessageBox::Save;
    ChooseFile(BoardFolder() + "/saved.board");
    Shortcut(QKeySequence::Close);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(ReadFile(BoardFolder() + "/saved.board"), Hexagon24);
    EXPECT_FALSE(Editor().isVisible());

    // A save that fails closes nothing.
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    EXPECT_EQ(Editor().FilePath(), BoardFolder() + "/saved.board");
    ClickTriangle({0, 0});
    Shortcut(QKeySequence::Close);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(Texts(messages),
              std::vector<std::string>{"The board cannot be saved: the drawing has 25 cells, but 4 pieces cover 24."});
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_EQ(ReadFile(BoardFolder() + "/saved.board"), Hexagon24);
}

// "Edit..." on a built-in board opens a copy under a name of its own; the
// built-in board never changes.
TEST_F(BoardEditorTest, EditingABuiltInBoardMakesACopy) {
    Controls().boardList->setCurrentIndex(1);
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    const BoardDefinition& diamond = BuiltInBoards()[1];
    EXPECT_EQ(Board().Name, "Diamond shape (copy)");
    EXPECT_EQ(Board().Cells(), WithMargin(EditedBoardOf(diamond)).Cells());
    EXPECT_EQ(Board().Syms, diamond.Syms);
    EXPECT_TRUE(Editor().FilePath().isEmpty());
    EXPECT_FALSE(Editor().HasUnsavedChanges());
    EXPECT_EQ(Status(), "72 cells, 12 pieces need 72; 1 part: 72 cells; symmetries: 4");

    // The syms fit the shape only: a change of the shape drops them.
    ClickTriangle(Board().Cells().front());
    EXPECT_FALSE(Board().Syms.has_value());
    Shortcut(QKeySequence::Undo);
    EXPECT_EQ(Board().Syms, diamond.Syms);

    ChooseFile(BoardFolder() + "/copy.board");
    Shortcut(QKeySequence::Save);
    const std::string saved = ReadFile(BoardFolder() + "/copy.board");
    EXPECT_NE(saved.find("name: Diamond shape (copy)\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("syms: 3\n"), std::string::npos) << saved;
    EXPECT_EQ(BuiltInBoards()[1].Name, "Diamond shape");
    EXPECT_EQ(Controls().boardList->itemText(1), "Diamond shape");
    EXPECT_EQ(Controls().boardList->itemText(6), "Diamond shape (copy)");

    Controls().boardList->setCurrentIndex(1);
    Click(Controls().editButton);
    EXPECT_EQ(Board().Name, "Diamond shape (copy 2)");
}

TEST_F(BoardEditorTest, EditingAUserBoardOpensItsFile) {
    WriteFile(BoardFolder() + "/p.board", Parallelogram36);
    ASSERT_NO_FATAL_FAILURE(StartMainWindow());
    Controls().boardList->setCurrentIndex(6);
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    EXPECT_EQ(Editor().FilePath(), BoardFolder() + "/p.board");
    EXPECT_EQ(Board(), WithMargin(EditedBoardOf(ParseBoardFile(Parallelogram36))));

    // Text that names no board: an empty grid.
    Controls().boardList->setEditText(QStringLiteral("nothing"));
    Click(Controls().editButton);
    EXPECT_EQ(Board(), EditedBoard{});
    EXPECT_TRUE(Editor().FilePath().isEmpty());
}

// Without the mouse: the name with Alt+N, the pieces in the Tab order after
// it and toggled with Space, the menus with Alt and their letters.
TEST_F(BoardEditorTest, EverythingButDrawingWorksFromTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_TRUE(Editor().NewBoard());
    QTest::keyClick(&Editor(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return EditorControl().nameEdit->hasFocus(); }));
    QTest::keyClicks(EditorControl().nameEdit, QStringLiteral("Keys"));
    EXPECT_EQ(Board().Name, "Keys");

    // After the name: the piece sets, then the pieces, each toggled with
    // Space.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), EditorControl().pieceSet);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), EditorControl().pieceList);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Names(Board()), "A C D E F G H I J K L");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), EditorControl().copies);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(KindsText(Board().Kinds), "A, B, C, D, E, F, G, H, I, J, K, L");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(KindsText(Board().Kinds), "A, B x2, C, D, E, F, G, H, I, J, K, L");

    // Every action has its keys; the menus hold them all.
    std::vector<std::string> menuActions;
    for (QMenu* menu : Editor().menuBar()->findChildren<QMenu*>()) {
        EXPECT_TRUE(menu->title().contains(u'&')) << menu->title().toStdString();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            menuActions.push_back(action->objectName().toStdString());
            EXPECT_FALSE(action->shortcut().isEmpty()) << action->objectName().toStdString();
        }
    }
    std::sort(menuActions.begin(), menuActions.end());
    EXPECT_EQ(menuActions, (std::vector<std::string>{"closeAction", "flipPieceAction", "newAction", "openAction",
                                                     "redoAction", "saveAction", "saveAsAction", "searchAction",
                                                     "turnPieceAction", "undoAction"}));
}

}  // namespace
}  // namespace testing
}  // namespace tessalune
