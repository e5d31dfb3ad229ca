#include "board_editor.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QUndoCommand>
#include <functional>
#include <utility>

#include "board_grid.h"
#include "editor_grid.h"
#include "piece_picker.h"
#include "ui_board_editor.h"
#include "user_boards.h"

namespace tessalune {

namespace {

const QString EditorTitle = QStringLiteral("Board editor");
const QString BoardFileFilter = QStringLiteral("Board files (*.board)");

using Changed = std::function<void()>;

// A click or drag on the grid. The syms a board came with fit its shape
// only, so a change of the shape drops them (and its undo brings them back).
class PaintCommand : public QUndoCommand {
public:
    // The syms and placed pieces are copied here, before the first redo() drops any of them, so
    // the command must be made from the board as it stands and pushed at once.
    PaintCommand(EditedBoard& board, Changed changed, std::vector<GridPosition> triangles, bool cell)
        : board_(board), changed_(std::move(changed)), triangles_(std::move(triangles)), cell_(cell),
          syms_(board.Syms), placed_(board.Placed) {
        const bool one = triangles_.size() == 1;
        setText(cell ? (one ? QStringLiteral("Add Triangle") : QStringLiteral("Add Triangles"))
                     : (one ? QStringLiteral("Remove Triangle") : QStringLiteral("Remove Triangles")));
    }
    void redo() override {
        for (const GridPosition& p : triangles_) board_.Set(p, cell_);
        board_.Syms.reset();
        // A piece placed in advance goes with any of its triangles.
        if (!cell_)
            for (const GridPosition& p : triangles_) RemovePlacementAt(board_, p);
        changed_();
    }
    // Sets every listed triangle to the opposite of cell_, so the list may hold only triangles
    // that the command really changes: one that was a cell before an add would be lost on undo.
    // Removed pieces cannot be told from the triangles, hence the whole saved list.
    void undo() override {
        for (const GridPosition& p : triangles_) board_.Set(p, !cell_);
        board_.Syms = syms_;
        board_.Placed = placed_;
        changed_();
    }

private:
    // The editor's own board, not a copy. Load() assigns into this same object, so the reference
    // holds as long as the editor does.
    EditedBoard& board_;
    Changed changed_;
    std::vector<GridPosition> triangles_;  // each changed by the command
    bool cell_;
    std::optional<int> syms_;
    std::vector<EditedPlacement> placed_;
};

// A piece placed in advance, or taken away.
class PlacementCommand : public QUndoCommand {
public:
    // Keeps the whole list before and after, so placing and taking away are the same command. The
    // old list is read from the board here, so the caller must prepare the new one on a copy.
    PlacementCommand(EditedBoard& board, Changed changed, std::vector<EditedPlacement> placed, const QString& what)
        : board_(board), changed_(std::move(changed)), before_(board.Placed), after_(std::move(placed)) {
        setText(what);
    }
    void redo() override {
        board_.Placed = after_;
        changed_();
    }
    void undo() override {
        board_.Placed = before_;
        changed_();
    }

private:
    EditedBoard& board_;
    Changed changed_;
    std::vector<EditedPlacement> before_;
    std::vector<EditedPlacement> after_;
};

// A change of the pieces, or of whether they may be turned over.
class PiecesCommand : public QUndoCommand {
public:
    // Carries kinds and mirror together; a caller that changes one passes the present value of the
    // other, and undo then puts back both.
    PiecesCommand(EditedBoard& board, Changed changed, std::vector<PieceKind> kinds, bool mirror, const QString& what)
        : board_(board), changed_(std::move(changed)), before_(board.Kinds), after_(std::move(kinds)),
          mirrorBefore_(board.Mirror), mirrorAfter_(mirror) {
        setText(what);
    }
    void redo() override {
        board_.Kinds = after_;
        board_.Mirror = mirrorAfter_;
        changed_();
    }
    void undo() override {
        board_.Kinds = before_;
        board_.Mirror = mirrorBefore_;
        changed_();
    }

private:
    EditedBoard& board_;
    Changed changed_;
    std::vector<PieceKind> before_;
    std::vector<PieceKind> after_;
    bool mirrorBefore_;
    bool mirrorAfter_;
};

// Typing in the name field: the edits in a row make one command.
class RenameCommand : public QUndoCommand {
public:
    // QUndoStack offers a command for merging only to one with the same id. The other commands
    // keep the default of -1, which never merges, so each of them stays a step of its own.
    static constexpr int Id = 1;

    RenameCommand(EditedBoard& board, Changed changed, std::string name)
        : board_(board), changed_(std::move(changed)), before_(board.Name), after_(std::move(name)) {
        setText(QStringLiteral("Name"));
    }
    int id() const override { return Id; }
    // Keeps the first before_ and takes the newest after_. Typing "Stars" over "Star" and then
    // deleting the last letter leaves both equal, so the command becomes obsolete and the stack
    // drops it. The cast relies on the id having matched.
    bool mergeWith(const QUndoCommand* other) override {
        after_ = static_cast<const RenameCommand*>(other)->after_;
        setObsolete(after_ == before_);
        return true;
    }
    void redo() override {
        board_.Name = after_;
        changed_();
    }
    void undo() override {
        board_.Name = before_;
        changed_();
    }

private:
    EditedBoard& board_;
    Changed changed_;
    std::string before_;
    std::string after_;
};

}  // namespace

BoardEditor::BoardEditor(QString boardFolder, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::BoardEditor>()), boardFolder_(std::move(boardFolder)) {
    ui->setupUi(this);

    grid_ = new BoardGrid;
    grid_->setObjectName(QStringLiteral("boardGrid"));
    ui->gridArea->setWidget(grid_);
    // The window's least size leaves the drawing room for several lines of
    // triangles beside the pieces box, which keeps its size.
    ui->gridArea->setMinimumHeight(6 * editor_grid::Side);
    grid_->Show(&board_);
    connect(grid_, &BoardGrid::Painted, this, &BoardEditor::Painted);

    picker_ = new PiecePicker(ui->piecesBox);
    picker_->setObjectName(QStringLiteral("piecePicker"));
    ui->piecesLayout->addWidget(picker_);
    setTabOrder(ui->nameEdit, picker_);
    connect(picker_, &PiecePicker::PiecesChosen, this, &BoardEditor::PiecesChosen);
    connect(picker_, &PiecePicker::MirrorChosen, this, &BoardEditor::MirrorChosen);
    connect(picker_, &PiecePicker::PlacingChanged, this, &BoardEditor::PlacingChanged);
    connect(grid_, &BoardGrid::PlaceClicked, this, &BoardEditor::PlaceClicked);
    connect(grid_, &BoardGrid::Hovered, this, [this](const GridPosition& p) {
        hovered_ = p;
        ShowPlacement();
    });
    connect(grid_, &BoardGrid::Turned, this, [this](int steps) { TurnPiece(steps); });
    connect(ui->nameEdit, &QLineEdit::textEdited, this, &BoardEditor::NameEdited);

    ui->newAction->setShortcuts(QKeySequence::New);
    ui->openAction->setShortcuts(QKeySequence::Open);
    ui->saveAction->setShortcuts(QKeySequence::Save);
    // Not every platform has keys for Save As.
    ui->saveAsAction->setShortcuts(QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty()
                                       ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}
                                       : QKeySequence::keyBindings(QKeySequence::SaveAs));
    ui->closeAction->setShortcuts(QKeySequence::Close);
    connect(ui->newAction, &QAction::triggered, this, &BoardEditor::NewTriggered);
    connect(ui->openAction, &QAction::triggered, this, &BoardEditor::OpenTriggered);
    connect(ui->saveAction, &QAction::triggered, this, &BoardEditor::Save);
    connect(ui->saveAsAction, &QAction::triggered, this, &BoardEditor::SaveAs);
    connect(ui->closeAction, &QAction::triggered, this, &BoardEditor::close);

    QAction* undo = undoStack_.createUndoAction(this, QStringLiteral("&Undo"));
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = undoStack_.createRedoAction(this, QStringLiteral("&Redo"));
    redo->setObjectName(QStringLiteral("redoAction"));
    redo->setShortcuts(QKeySequence::Redo);
    ui->editMenu->addAction(undo);
    ui->editMenu->addAction(redo);
    ui->toolBar->addSeparator();
    ui->toolBar->addAction(undo);
    ui->toolBar->addAction(redo);
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });

    // Turning the piece to place, from the keyboard too.
    turnAction_ = new QAction(QStringLiteral("&Turn Piece"), this);
    turnAction_->setObjectName(QStringLiteral("turnPieceAction"));
    turnAction_->setShortcut(QKeySequence(Qt::Key_R));
    connect(turnAction_, &QAction::triggered, this, [this] { TurnPiece(1); });
    flipAction_ = new QAction(QStringLiteral("Turn Piece &Over"), this);
    flipAction_->setObjectName(QStringLiteral("flipPieceAction"));
    flipAction_->setShortcut(QKeySequence(Qt::Key_F));
    connect(flipAction_, &QAction::triggered, this, &BoardEditor::FlipPiece);
    ui->editMenu->addSeparator();
    ui->editMenu->addAction(turnAction_);
    ui->editMenu->addAction(flipAction_);
    turnAction_->setEnabled(false);
    flipAction_->setEnabled(false);

    auto* search = new QAction(QStringLiteral("&Search"), this);
    search->setObjectName(QStringLiteral("searchAction"));
    search->setShortcut(QKeySequence(Qt::Key_F5));
    search->setToolTip(QStringLiteral("Search the board as drawn in the main window (F5)"));
    connect(search, &QAction::triggered, this, &BoardEditor::SearchTriggered);
    ui->fileMenu->insertAction(ui->closeAction, search);
    ui->fileMenu->insertSeparator(ui->closeAction);
    ui->toolBar->addSeparator();
    ui->toolBar->addAction(search);

    countDelay_.setSingleShot(true);
    countDelay_.setInterval(CountDelayMs);
    connect(&countDelay_, &QTimer::timeout, this, &BoardEditor::StartCount);
    progressTimer_.setInterval(200);
    connect(&progressTimer_, &QTimer::timeout, this, &BoardEditor::ShowCountProgress);
    connect(&counter_, &EditorCounter::Counted, this, &BoardEditor::ShowCount);
    connect(&counter_, &EditorCounter::Failed, this, &BoardEditor::ShowCountFailed);

    Load(EditedBoard{}, QString());
}

// Defined here, where Ui::BoardEditor is a complete type; the header only declares it, and
// unique_ptr cannot delete it there.
BoardEditor::~BoardEditor() = default;

bool BoardEditor::NewBoard() {
    if (!MaybeSave()) return false;
    Load(EditedBoard{}, QString());
    return true;
}

// The copy gets no path, so its first Save asks for a file and cannot overwrite one. Its stack
// starts clean: it counts as unchanged until it is edited.
bool BoardEditor::EditCopy(const BoardDefinition& board, const std::string& name) {
    if (!MaybeSave()) return false;
    EditedBoard copy = EditedBoardOf(board);
    copy.Name = name;
    Load(std::move(copy), QString());
    return true;
}

bool BoardEditor::OpenFile(const QString& path) { return MaybeSave() && ReadFile(path); }

bool BoardEditor::ReadFile(const QString& path) {
    try {
        const BoardFileContents contents = ReadBoardFile(QFile::encodeName(path).toStdString());
        Load(EditedBoardOf(contents), QFileInfo(path).absoluteFilePath());
        picker_->KeepDrawnPieces(contents.SpareDrawn);
    } catch (const BoardFileError& error) {
        ShowMessage(QString::fromStdString(BoardFileMessage(QDir::toNativeSeparators(path).toStdString(), error)));
        return false;
    }
    return true;
}

void BoardEditor::Load(EditedBoard board, QString path) {
    undoStack_.clear();
    board_ = WithMargin(board);
    path_ = std::move(path);
    picker_->ForgetDrawnPieces();
    picker_->StopPlacing();
    Refresh();
    picker_->ShowSetOfFirstPiece();
    setWindowModified(false);
}

void BoardEditor::NewTriggered() { NewBoard(); }

void BoardEditor::OpenTriggered() {
    // Asked before the file dialog opens; the chosen file then goes to ReadFile() and not
    // OpenFile(), which would ask a second time.
    if (!MaybeSave()) return;
    QFileDialog dialog(this, QStringLiteral("Open Board"));
    dialog.setObjectName(QStringLiteral("boardFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({BoardFileFilter, QStringLiteral("All files (*)")});
    dialog.setDirectory(path_.isEmpty() ? boardFolder_ : QFileInfo(path_).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    ReadFile(dialog.selectedFiles().constFirst());
}

bool BoardEditor::Save() { return path_.isEmpty() ? SaveAs() : WriteTo(path_); }

bool BoardEditor::SaveAs() {
    // Say what is wrong before a file is chosen for nothing.
    if (const std::optional<std::string> problem = SaveProblem(board_)) {
        ShowMessage(QStringLiteral("The board cannot be saved: %1.").arg(QString::fromStdString(*problem)));
        return false;
    }
    QFileDialog dialog(this, QStringLiteral("Save Board"));
    dialog.setObjectName(QStringLiteral("boardFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(BoardFileFilter);
    dialog.setDefaultSuffix(QStringLiteral("board"));
    if (path_.isEmpty()) {
        // The folder of the user's boards, made if need be; if it cannot be,
        // the user hears so first and chooses another folder, which the
        // dialog starts in instead of the working directory.
        QString folder = boardFolder_;
        if (!QDir().mkpath(boardFolder_)) {
            ShowMessage(QStringLiteral("The folder for your boards, %1, cannot be made; choose another folder "
                                       "to save the board in.")
                            .arg(QDir::toNativeSeparators(boardFolder_)));
            folder = QDir::homePath();
        }
        dialog.setDirectory(folder);
        dialog.selectFile(QDir(folder).filePath(QFileInfo(FreeBoardPath(folder, FileContentsOf(board_).Name)).fileName()));
    } else {
        dialog.setDirectory(QFileInfo(path_).absolutePath());
        dialog.selectFile(QFileInfo(path_).fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return WriteTo(dialog.selectedFiles().constFirst());
}

bool BoardEditor::WriteTo(const QString& path) {
    if (const std::optional<std::string> problem = SaveProblem(board_)) {
        ShowMessage(QStringLiteral("The board cannot be saved: %1.").arg(QString::fromStdString(*problem)));
        return false;
    }
    const std::string text = BoardFileText(FileContentsOf(board_, picker_->DrawnOffTheBoard()));
    QString problem;
    if (!WriteFileWhole(path, QByteArray::fromStdString(text), &problem)) {
        ShowMessage(QStringLiteral("Cannot save the board to %1: %2").arg(QDir::toNativeSeparators(path), problem));
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    undoStack_.setClean();
    UpdateTitle();
    emit BoardSaved(path_);
    return true;
}

bool BoardEditor::MaybeSave() {
    if (undoStack_.isClean()) return true;
    const QString name = QString::fromStdString(board_.Name).trimmed();
    QMessageBox box(QMessageBox::Warning, EditorTitle,
                    name.isEmpty() ? QStringLiteral("The board has changes that are not saved.")
                                   : QStringLiteral("The board \"%1\" has changes that are not saved.").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedChangesBox"));
    box.setInformativeText(QStringLiteral("Save them first?"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            // Passes on whether the board was really saved: a cancelled file dialog or a failed
            // write gives false, and the caller then keeps the board.
            return Save();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

void BoardEditor::closeEvent(QCloseEvent* event) {
    if (!MaybeSave()) {
        event->ignore();
        return;
    }
    // Changes let go stay so; the next board opened replaces them.
    undoStack_.clear();
    // The delay is stopped along with the counter; otherwise a count still waiting for its 150 ms
    // would start after the window has closed.
    counter_.Stop();
    countDelay_.stop();
    progressTimer_.stop();
    // Forgets which board was counted. Without this, a Refresh() of the same board after the
    // window is shown again would find it unchanged and never restart the count stopped here.
    counted_.clear();
    event->accept();
}

void BoardEditor::Painted(const std::vector<GridPosition>& triangles, bool cell) {
    // push() takes ownership of the command and runs its redo() before it returns, so board_ and
    // the window are already up to date afterwards. The other edits work the same way.
    undoStack_.push(new PaintCommand(board_, [this] { Refresh(); }, triangles, cell));
}

void BoardEditor::PiecesChosen(const std::vector<PieceKind>& kinds, const QString& what) {
    undoStack_.push(new PiecesCommand(board_, [this] { Refresh(); }, kinds, board_.Mirror, what));
}

void BoardEditor::MirrorChosen(bool mirror) {
    undoStack_.push(new PiecesCommand(board_, [this] { Refresh(); }, board_.Kinds, mirror,
                                      mirror ? QStringLiteral("Turn Pieces Over") : QStringLiteral("Keep Pieces Face Up")));
}

void BoardEditor::PlacingChanged(bool placing) {
    // Back to the first orientation, so turns made for an earlier piece do not carry over.
    placeTurn_ = 0;
    grid_->SetPlacing(placing);
    turnAction_->setEnabled(placing);
    flipAction_->setEnabled(placing);
    ShowPlacement();
}

std::vector<Shape> BoardEditor::PlaceOrientations() const {
    const std::optional<PieceKind> piece = picker_->ChosenPiece();
    return piece ? KindOrientations(*piece, board_.Mirror) : std::vector<Shape>{};
}

// An empty shape when no piece is chosen, which also keeps the remainder below from dividing by
// zero.
Shape BoardEditor::PlaceOrientation() const {
    const std::vector<Shape> orientations = PlaceOrientations();
    if (orientations.empty()) return {};
    const auto count = static_cast<int>(orientations.size());
    // placeTurn_ may be negative or past the end, and % keeps the sign. With 6 orientations, -1
    // gives -1, then 5, the last one; 7 gives 1.
    return orientations[static_cast<std::size_t>(((placeTurn_ % count) + count) % count)];
}

void BoardEditor::TurnPiece(int steps) {
    if (!picker_->Placing()) return;
    // Steps may be negative. The sum is not wrapped here, since the number of orientations changes
    // with the piece and with the mirror setting; PlaceOrientation() wraps it when it is read.
    placeTurn_ += steps;
    ShowPlacement();
}

void BoardEditor::FlipPiece() {
    if (!picker_->Placing()) return;
    // The mirror image, where the piece may be turned over.
    const std::vector<Shape> orientations = PlaceOrientations();
    // Normalized so that it can equal an entry of the list. Where turning over is not allowed and
    // the mirror image is not among the orientations, the search finds nothing and the piece stays
    // as it was.
    const Shape flipped = NormalizedShape(TransformedShape(PlaceOrientation(), 0, true));
    const auto at = std::find(orientations.begin(), orientations.end(), flipped);
    if (at != orientations.end()) placeTurn_ = static_cast<int>(at - orientations.begin());
    ShowPlacement();
}

void BoardEditor::ShowPlacement() {
    // No preview off the grid, where hovered_ starts at (-1, -1), nor over a placed piece, since a
    // click there takes that piece away instead of placing one.
    if (!picker_->Placing() || !EditedBoard::OnGrid(hovered_) || board_.PlacedAt(hovered_)) {
        grid_->SetPreview({}, false);
        return;
    }
    const std::optional<PieceKind> piece = picker_->ChosenPiece();
    const std::vector<GridPosition> cells = ShapeAt(PlaceOrientation(), hovered_);
    // The same test as in PlaceClicked(), so the preview shows beforehand whether a click would be
    // accepted.
    grid_->SetPreview(cells, piece && PlacementProblem(board_, *piece, cells).empty());
}

void BoardEditor::PlaceClicked(const GridPosition& p) {
    // Worked out on a copy: the command reads the old list from board_ when it is made, and its
    // redo() is what changes the board.
    EditedBoard changed = board_;
    // Taking away comes first, so a click on a placed piece removes it whichever piece is chosen.
    if (RemovePlacementAt(changed, p)) {
        undoStack_.push(new PlacementCommand(board_, [this] { Refresh(); }, changed.Placed, QStringLiteral("Take Piece Away")));
        return;
    }
    const std::optional<PieceKind> piece = picker_->ChosenPiece();
    if (!piece) return;
    std::vector<GridPosition> cells = ShapeAt(PlaceOrientation(), p);
    if (const std::string problem = PlacementProblem(board_, *piece, cells); !problem.empty()) {
        ShowMessage(QStringLiteral("The piece cannot be placed there: %1.").arg(QString::fromStdString(problem)));
        return;
    }
    Place(changed, *piece, std::move(cells));
    undoStack_.push(new PlacementCommand(board_, [this] { Refresh(); }, changed.Placed,
                                         QStringLiteral("Place %1").arg(QString::fromStdString(piece->Name))));
}

void BoardEditor::NameEdited(const QString& text) {
    // One command for each edit of the text; RenameCommand::mergeWith() joins them into one undo
    // step.
    undoStack_.push(new RenameCommand(board_, [this] { Refresh(); }, text.toStdString()));
}

// Runs after each redo and undo and after a load. RecountIfChanged() must come before
// ShowStatus(), because it may replace the count's words.
void BoardEditor::Refresh() {
    const QString name = QString::fromStdString(board_.Name);
    // Set only when it differs, as after an undo: setText() moves the cursor to the end, which
    // would disturb typing in the middle of the name.
    if (ui->nameEdit->text() != name) ui->nameEdit->setText(name);
    picker_->Show(board_);
    grid_->BoardChanged();
    ShowPlacement();
    statusText_ = QString::fromStdString(StatusText(board_));
    RecountIfChanged();
    ShowStatus();
    UpdateTitle();
}

void BoardEditor::RecountIfChanged() {
    // The name counts for nothing ("-" by assign: "=" on the copy draws a
    // false overlap warning from GCC 12).
    EditedBoard unnamed = board_;
    unnamed.Name.assign(1, '-');
    // The board file text serves as the key for comparing. Renaming "Star" to "Stars" gives the
    // same key, so the count under way or its result stays.
    std::string key = BoardFileText(FileContentsOf(unnamed));
    if (key == counted_) return;
    counted_ = std::move(key);
    // The old count and both timers stop before anything is decided, so nothing about the former
    // board is still being counted or shown as progress.
    counter_.Stop();
    progressTimer_.stop();
    countDelay_.stop();
    const int cells = board_.CellCount();
    // The status line says already why these have no covering.
    if (cells == 0 || cells != TriangleTotal(board_.Kinds) || cells > MaxBoardCells || UncoverablePartOf(board_) != 0) {
        countText_.clear();
    } else if (DrawnBoard drawn = BoardAsDrawn(board_); !drawn.Board) {
        countText_ = QStringLiteral("not counted: %1").arg(QString::fromStdString(drawn.Problem));
    } else {
        countText_ = QStringLiteral("counting...");
        // Starting a timer that already runs begins its interval anew, so a drag gives one count,
        // 150 ms after its last change.
        countDelay_.start();
    }
}

void BoardEditor::StartCount() {
    const DrawnBoard drawn = BoardAsDrawn(board_);
    if (!drawn.Board) return;  // the board changed since, and says why
    counter_.Start(*drawn.Board);
    // Started together with the count, since the time left is reckoned from this clock.
    countClock_.start();
    progressTimer_.start();
}

void BoardEditor::ShowCountProgress() {
    if (!counter_.Counting()) return;
    const double share = counter_.Share();
    countText_ = QStringLiteral("counting... %1%").arg(static_cast<int>(share * 100.0));
    // The time left, once enough is done to tell.
    if (share >= 0.05 && countClock_.elapsed() >= 1000) {
        // Assumes the rest goes at the pace so far: 2000 ms for a share of 0.25 leaves 2000 * 0.75
        // / 0.25 / 1000 = 6 s, shown as 7. The added second makes up for the cut-off fraction and
        // avoids "0 s". The bound on the share keeps the divisor away from zero.
        const auto left = static_cast<qint64>(static_cast<double>(countClock_.elapsed()) * (1.0 - share) / share / 1000.0);
        countText_ += QStringLiteral(", about %1 s left").arg(left + 1);
    }
    ShowStatus();
}

void BoardEditor::ShowCount(qint64 coverings, qint64 distinct) {
    // Stopped first, so no later tick writes a percentage over the result.
    progressTimer_.stop();
    countText_ = QStringLiteral("%1 %2, %3 distinct")
                     .arg(coverings)
                     .arg(coverings == 1 ? QStringLiteral("covering") : QStringLiteral("coverings"))
                     .arg(distinct);
    ShowStatus();
}

void BoardEditor::ShowCountFailed(const QString& problem) {
    progressTimer_.stop();
    countText_ = QStringLiteral("not counted: %1").arg(problem);
    ShowStatus();
}

// The two texts change at different times: statusText_ in Refresh(), countText_ also from the
// counter's signals and the progress timer, which call this without a full Refresh().
void BoardEditor::ShowStatus() {
    ui->statusLabel->setText(statusText_);
    ui->countLabel->setText(countText_);
}

// Neither saves the board nor touches the undo stack; a board that cannot be made as drawn is
// reported and no signal is sent.
void BoardEditor::SearchTriggered() {
    const DrawnBoard drawn = BoardAsDrawn(board_);
    if (!drawn.Board) {
        ShowMessage(QStringLiteral("The board cannot be searched: %1.").arg(QString::fromStdString(drawn.Problem)));
        return;
    }
    emit SearchRequested(*drawn.Board);
}

void BoardEditor::UpdateTitle() {
    const QString file = path_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(path_).fileName();
    // Qt shows a star in place of [*] while the window is marked as modified. Both values go into
    // one arg() call, so a file name that contains "%2" is not filled in by the second.
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(file, EditorTitle));
}

void BoardEditor::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::Warning, EditorTitle, text, QMessageBox::Ok, this);
    box.exec();
}

}  // namespace tessalune
