#include "main_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QShortcut>
#include <QTimer>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <random>
#include <span>
#include <exception>
#include <utility>

#include "board_editor.h"
#include "catalogue/board_list.h"
#include "catalogue/board_shape.h"
#include "picture/board_sheet.h"
#include "search/exact_cover/kind_symmetries.h"
#include "session/covering_picture.h"
#include "covering_files.h"
#include "covering_panel.h"
#include "glyphs.h"
#include "problems_dialog.h"
#include "solution_caption.h"
#include "solution_dialog.h"
#include "ui_main_window.h"

namespace tessalune {

namespace {

// The title of the program's message boxes.
const QString ApplicationTitle = QStringLiteral("Tessalune");

// Where the window opens on the screen.
constexpr int WindowLeft = 249;
constexpr int WindowTop = 101;

// Also the list index of the first user board: with 40 built-in boards, entry 42 is
// userBoards_[2].
int BuiltInCount() { return BuiltInBoards().Size(); }

// The local files among what is dragged or dropped.
QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.append(url.toLocalFile());
    return files;
}

}  // namespace

MainWindow::MainWindow(const QString& boardFolder, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::MainWindow>()),
      boardFolder_(QDir::cleanPath(QDir(boardFolder.isEmpty() ? DefaultBoardFolder() : boardFolder).absolutePath())) {
    ui->setupUi(this);
    // uic applies only the size of a top-level design, not its place.
    move(WindowLeft, WindowTop);
    // The picture grows with the window, keeping its distance from the
    // right and bottom edges; the design's size is the least.
    const QRect image = ui->boardImage->geometry();
    imageRightMargin_ = width() - image.x() - image.width();
    imageBottomMargin_ = height() - image.y() - image.height();
    panelRightMargin_ = width() - ui->coveringPanel->x();
    setMinimumSize(size());
    setAcceptDrops(true);
    auto* open = new QShortcut(QKeySequence::Open, this);
    open->setObjectName(QStringLiteral("openShortcut"));
    connect(open, &QShortcut::activated, this, &MainWindow::OpenClicked);
    solutionDialog_ = new SolutionDialog(this);  // hidden until a search pauses on a covering

    ui->editButton->setIcon(GlyphIcon(QStringLiteral(":/edit_board.png")));
    ui->startButton->setIcon(GlyphIcon(QStringLiteral(":/start.png")));
    ui->stopButton->setIcon(GlyphIcon(QStringLiteral(":/stop.png")));
    ui->copyPictureButton->setIcon(GlyphIcon(QStringLiteral(":/copy_picture.png")));
    // These labels take the size of their text.
    ui->promptLabel->adjustSize();
    ui->symmetryLabel->adjustSize();
    ui->authorLabel->adjustSize();

    connect(ui->startButton, &QToolButton::clicked, this, &MainWindow::StartClicked);
    connect(ui->stopButton, &QToolButton::clicked, this, &MainWindow::RequestStop);
    connect(ui->copyPictureButton, &QToolButton::clicked, this, &MainWindow::CopyPictureClicked);
    connect(solutionDialog_, &SolutionDialog::StopRequested, this, &MainWindow::RequestStop);
    connect(solutionDialog_, &SolutionDialog::NonStopChanged, this, &MainWindow::SetNonStop);
    connect(ui->editButton, &QToolButton::clicked, this, &MainWindow::EditClicked);
    connect(ui->boardList, &QComboBox::currentIndexChanged, this, &MainWindow::SelectionChanged);
    connect(ui->coveringPanel, &CoveringPanel::CoveringChosen, this, &MainWindow::ShowCovering);
    connect(ui->coveringPanel, &CoveringPanel::SaveCoveringsRequested, this, &MainWindow::SaveCoverings);
    connect(ui->coveringPanel, &CoveringPanel::SavePictureRequested, this, &MainWindow::SavePicture);
    connect(ui->coveringPanel, &CoveringPanel::SaveSheetRequested, this, &MainWindow::SaveSheet);
    connect(ui->coveringPanel, &CoveringPanel::DistinctOnlyToggled, this, &MainWindow::DistinctOnlyToggled);
    connect(&distinctLister_, &DistinctCounter::Listed, this, &MainWindow::DistinctListed);
    connect(&distinctLister_, &DistinctCounter::Failed, this, &MainWindow::DistinctFailed);
    connect(&distinctCounter_, &DistinctCounter::Counted, this, &MainWindow::DistinctCounted);
    connect(&distinctCounter_, &DistinctCounter::Failed, this, &MainWindow::DistinctFailed);
    connect(&worker_, &SearchWorker::Reported, this, &MainWindow::SearchReported);
    connect(&sheetWriter_, &SheetWriter::FileWritten, this, &MainWindow::SheetFileWritten);
    connect(&sheetWriter_, &SheetWriter::Finished, this, &MainWindow::SheetWritten);
    progressTimer_.setInterval(200);
    connect(&progressTimer_, &QTimer::timeout, this, &MainWindow::ProgressTick);
    listingTimer_.setInterval(250);
    connect(&listingTimer_, &QTimer::timeout, this, [this] {
        if (!distinctLister_.Counting()) {
            listingTimer_.stop();
            return;
        }
        ui->coveringPanel->ShowListingShare(distinctLister_.Share());
    });
    connect(solutionDialog_, &QDialog::finished, this, &MainWindow::SolutionAnswered);
    connect(ui->nonStopBox, &QCheckBox::toggled, this, [this](bool nonStop) { worker_.SetPauseAtCoverings(!nonStop); });
    saveFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (saveFolder_.isEmpty()) saveFolder_ = QDir::homePath();

    // Removing a board: from the context menu of the list's field, or of
    // the open list, or with Delete in the open list.
    ui->boardList->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->boardList->lineEdit(), &QWidget::customContextMenuRequested, this, &MainWindow::ShowListMenu);
    ui->boardList->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->boardList->view(), &QWidget::customContextMenuRequested, this, &MainWindow::ShowPopupMenu);
    ui->boardList->view()->installEventFilter(this);
    ui->boardList->installEventFilter(this);
    // A file dropped on the list's field opens too, rather than becoming its text.
    ui->boardList->lineEdit()->setAcceptDrops(false);
    // Typing offers the boards whose names hold the text anywhere; Enter
    // chooses the first of them.
    ui->boardList->completer()->setFilterMode(Qt::MatchContains);
    ui->boardList->completer()->setCompletionMode(QCompleter::PopupCompletion);
    connect(ui->boardList->lineEdit(), &QLineEdit::returnPressed, this, &MainWindow::ListTextEntered);

    FolderContents folder = ReadBoardFolder(boardFolder_);
    userBoards_ = std::move(folder.Boards);
    FillBoardList();
    if (!folder.Problems.isEmpty())
        QTimer::singleShot(0, this, [this, problems = folder.Problems] { ReportProblems(problems); });
}

// The cursor belongs to the whole application, so a wait cursor set by a search still running has
// to be taken off here.
MainWindow::~MainWindow() { SetBusyCursor(false); }

void MainWindow::FillBoardList() {
    ui->boardList->clear();
    for (const BoardDefinition& board : BuiltInBoards()) ui->boardList->addItem(QString::fromStdString(board.Name));
    for (const UserBoard& board : userBoards_) ui->boardList->addItem(QString::fromStdString(board.Board.Name));
    // Texts are worked out once all entries are in, since EntryText compares a board's name with
    // those of the others.
    ShowEntryTexts();
    ui->boardList->setCurrentIndex(1);
}

// Compares the name with every other entry's in one pass. If a/star.board and b/star.board both
// hold a board "Star", each shows its whole path; if the files are star.board and star2.board,
// their names are enough.
QString MainWindow::EntryText(int index) const {
    const QString name = QString::fromStdString(BoardAt(index).Name);
    const int user = index - BuiltInCount();
    if (user < 0) return name;
    // A user's board whose name another entry has too shows its file's name
    // beside it; its whole path if that is not enough.
    const UserBoard& entry = userBoards_[static_cast<std::size_t>(user)];
    if (entry.Drawn) return QStringLiteral("%1 (as drawn)").arg(name);
    const QString path = entry.Path;
    bool shared = false, sharedFileName = false;
    for (int other = 0; other < BuiltInCount() + static_cast<int>(userBoards_.size()); ++other) {
        if (other == index || BoardAt(other).Name != BoardAt(index).Name) continue;
        shared = true;
        // A built-in board has no path, so it can make the board's name shared but not its file
        // name.
        if (other >= BuiltInCount() &&
            QFileInfo(userBoards_[static_cast<std::size_t>(other - BuiltInCount())].Path).fileName() ==
                QFileInfo(path).fileName())
            sharedFileName = true;
    }
    if (!shared) return name;
    return QStringLiteral("%1 (%2)").arg(name, sharedFileName ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName());
}

void MainWindow::ShowEntryTexts() {
    for (int index = BuiltInCount(); index < ui->boardList->count(); ++index) {
        const QString text = EntryText(index);
        if (ui->boardList->itemText(index) != text) ui->boardList->setItemText(index, text);
    }
    // The open list, and the list of entries that match what is typed, are
    // as wide as the longest entry, however narrow the field.
    for (QAbstractItemView* view : {ui->boardList->view(), ui->boardList->completer()->popup()}) {
        int widest = 0;
        for (int index = 0; index < ui->boardList->count(); ++index)
            widest = std::max(widest, view->fontMetrics().horizontalAdvance(ui->boardList->itemText(index)));
        // Room for the item's margins, the frame and a scroll bar.
        view->setMinimumWidth(widest + 2 * view->fontMetrics().averageCharWidth() +
                              view->verticalScrollBar()->sizeHint().width() +
                              2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    }
}

// For a user's board the reference points into userBoards_ and holds only until that vector next
// changes. An index past the end throws std::out_of_range.
const BoardDefinition& MainWindow::BoardAt(int index) const {
    if (index < BuiltInCount()) return BuiltInBoards()[index];
    return userBoards_.at(static_cast<std::size_t>(index - BuiltInCount())).Board;
}

// Null for a built-in board, for -1 and for an index past the end, so callers also use it to test
// whether an entry can be removed. The pointer lasts until userBoards_ next changes.
UserBoard* MainWindow::UserBoardAt(int index) {
    const int user = index - BuiltInCount();
    if (user < 0 || user >= static_cast<int>(userBoards_.size())) return nullptr;
    return &userBoards_[static_cast<std::size_t>(user)];
}

void MainWindow::SelectionChanged(int index) {
    // The combo box signals -1 when no entry is current, and BoardAt must not be asked for that.
    if (index < 0 || index >= BuiltInCount() + static_cast<int>(userBoards_.size())) return;
    const BoardDefinition& board = BoardAt(index);
    ShowSymmetries(board);
    ShowOrders(board);
    // A search keeps its coverings and its count to the end; after it,
    // another choice leaves none to look back at.
    if (!searching_) {
        ForgetCoverings();
        ui->countLabel->clear();
    }
    ShowOutline(board);
}

void MainWindow::ChooseBoard(int index) {
    // A search keeps its board chosen to its end: an entry added meanwhile
    // only joins the list.
    if (searching_) return;
    // Chosen already, it is shown again: its board may have changed.
    if (ui->boardList->currentIndex() == index)
        SelectionChanged(index);
    else
        ui->boardList->setCurrentIndex(index);
}

void MainWindow::ShowOrders(const BoardDefinition& board) {
    // Boards of the twelve hexiamonds each once have their own search, in
    // board order only.
    const bool kinds = SearchedAsPieceKinds(board);
    // Entry 0 falls to the default case of ChosenOrder. It is chosen before the box is locked, so
    // the window does not show an order that the search will not use.
    if (!kinds) ui->orderChoice->setCurrentIndex(0);
    ui->orderChoice->setEnabled(kinds);
}

CoveringOrder MainWindow::ChosenOrder() {
    switch (ui->orderChoice->currentIndex()) {
        case 1:
            return {ListOrder::Fast, 0};
        case 2: {
            // A new order each search; its seed lets the command line list
            // the same coverings in the same order.
            std::random_device device;
            // The first 32 bits land on bits 31 to 62 and the second on bits 0 to 31, meeting at
            // bit 31. The mask holds the seed within the range of a signed 64-bit integer.
            const CoveringOrder order{ListOrder::Random, (std::uint64_t{device()} << 31 ^ device()) & 0x7FFFFFFFFFFFFFFFull};
            ui->orderChoice->setToolTip(
                QStringLiteral("The last random order has seed %1: tessalune-cli list BOARD --random %1 lists it")
                    .arg(order.Seed));
            return order;
        }
        default:
            return {};
    }
}

void MainWindow::ShowSymmetries(const BoardDefinition& board) {
    // With pieces placed in advance, the symmetries that keep them: those
    // by which coverings are alike.
    const std::size_t symmetries =
        board.Placed.empty() ? Symmetries(board.Cells).size() : KindSymmetries(board).size();
    ui->symmetryLabel->setText(QStringLiteral("Symmetricity %1").arg(symmetries));
    ui->symmetryLabel->adjustSize();
}

void MainWindow::ShowOutline(const BoardDefinition& board) {
    // A search shows its own board; after it, the next choice shows its outline.
    if (searching_) return;
    ui->boardImage->SetBoard(board);
    // Pieces placed in advance show at once, as the search will show them.
    ui->boardImage->Draw(board.Placed.empty() ? OutlinePicture(board) : *KindCoveringPicture(board, 0).Picture);
}

void MainWindow::AddUserBoard(UserBoard board) {
    const QString name = QString::fromStdString(board.Board.Name);
    // The board goes in before its list entry, so that a selection change signalled by addItem
    // finds it. The name was taken first because the move empties board.
    userBoards_.push_back(std::move(board));
    ui->boardList->addItem(name);
    ShowEntryTexts();
}

bool MainWindow::OpenBoardFile(const QString& path) {
    QStringList problems;
    const bool opened = OpenBoardFile(path, problems);
    if (!opened) ShowMessage(problems.constFirst());
    return opened;
}

void MainWindow::OpenBoardFiles(const QStringList& paths) {
    QStringList problems;
    for (const QString& path : paths) OpenBoardFile(path, problems);
    // Several at once in one list, as those of the board folder.
    if (problems.size() == 1)
        ShowMessage(problems.constFirst());
    else if (problems.size() > 1)
        ReportProblems(problems);
}

bool MainWindow::OpenBoardFile(const QString& path, QStringList& problems) {
    ReadResult read = ReadUserBoard(path);
    if (!read.Board) {
        problems.append(read.Problem);
        return false;
    }
    int index = -1;
    for (std::size_t i = 0; i < userBoards_.size() && index < 0; ++i)
        if (SameFile(userBoards_[i].Path, path)) index = BuiltInCount() + static_cast<int>(i);
    if (index < 0) {
        const QFileInfo file(path);
        AddUserBoard({std::move(*read.Board), file.absoluteFilePath(), SameFile(file.absolutePath(), boardFolder_)});
        index = ui->boardList->count() - 1;
    } else {
        // The file may have changed since it was read.
        UserBoardAt(index)->Board = std::move(*read.Board);
        ShowEntryTexts();
    }
    ChooseBoard(index);
    return true;
}

void MainWindow::BoardSaved(const QString& path) {
    ReadResult read = ReadUserBoard(path);
    if (!read.Board) {
        ShowMessage(read.Problem);
        return;
    }
    // A board saved outside the board folder is kept there too, in a copy
    // that later saves to the same file replace.
    QString kept = QFileInfo(path).absoluteFilePath();
    if (!SameFile(QFileInfo(path).absolutePath(), boardFolder_)) {
        QString copy = keptCopies_.value(kept);
        if (copy.isEmpty() || !QFileInfo::exists(copy)) copy = FreeBoardPath(boardFolder_, read.Board->Name);
        QFile source(path);
        QString problem;
        if (!source.open(QIODevice::ReadOnly))
            problem = source.errorString();
        else if (!QDir().mkpath(boardFolder_))
            problem = QStringLiteral("the folder cannot be made");
        if (problem.isEmpty() && WriteFileWhole(copy, source.readAll(), &problem)) {
            keptCopies_.insert(kept, copy);
            kept = copy;
        } else {
            ShowMessage(QStringLiteral("Cannot keep a copy of the board in %1: %2")
                            .arg(QDir::toNativeSeparators(boardFolder_), problem));
        }
    }
    // The list's entry of the kept file; else that of the file saved, which
    // was added from elsewhere; else a new one.
    auto found = std::find_if(userBoards_.begin(), userBoards_.end(),
                              [&](const UserBoard& b) { return SameFile(b.Path, kept); });
    if (found == userBoards_.end())
        found = std::find_if(userBoards_.begin(), userBoards_.end(),
                             [&](const UserBoard& b) { return !b.Kept && SameFile(b.Path, path); });
    UserBoard saved{std::move(*read.Board), kept, SameFile(QFileInfo(kept).absolutePath(), boardFolder_)};
    int index = 0;
    if (found == userBoards_.end()) {
        AddUserBoard(std::move(saved));
        index = ui->boardList->count() - 1;
    } else {
        index = BuiltInCount() + static_cast<int>(found - userBoards_.begin());
        *found = std::move(saved);
        ShowEntryTexts();
    }
    ChooseBoard(index);
}

void MainWindow::SearchDrawnBoard(const BoardDefinition& board) {
    if (searching_) {
        ShowMessage(QStringLiteral("A search is running; stop it before searching the board drawn."));
        return;
    }
    const auto drawn = std::find_if(userBoards_.begin(), userBoards_.end(), [](const UserBoard& b) { return b.Drawn; });
    int index = 0;
    if (drawn == userBoards_.end()) {
        AddUserBoard({board, QString(), false, true});
        index = ui->boardList->count() - 1;
    } else {
        drawn->Board = board;
        index = BuiltInCount() + static_cast<int>(drawn - userBoards_.begin());
        ShowEntryTexts();
    }
    ChooseBoard(index);
    raise();
    activateWindow();
    StartClicked();
}

// Asks first, then deletes the file if the board is kept, and only then takes the board off the
// list.
void MainWindow::RemoveBoard(int index) {
    const UserBoard* board = UserBoardAt(index);
    if (board == nullptr) return;
    const QString name = QString::fromStdString(board->Board.Name);
    QMessageBox box(QMessageBox::Question, ApplicationTitle,
                    board->Kept ? QStringLiteral("Remove the board \"%1\"? Its file is deleted.").arg(name)
                                : QStringLiteral("Take the board \"%1\" off the list?").arg(name),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("removeBoardBox"));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return;
    // exec() runs an event loop in which userBoards_ can change. The old pointer may then dangle
    // and the index may stand for another board, so the entry is fetched again and its name
    // compared with the one the user agreed to.
    board = UserBoardAt(index);  // the list may have changed meanwhile
    if (board == nullptr || QString::fromStdString(board->Board.Name) != name) return;
    if (board->Kept) {
        QFile file(board->Path);
        // A file that is already gone counts as deleted. One that cannot be deleted keeps its
        // entry, so the list still matches the folder.
        if (file.exists() && !file.remove()) {
            ShowMessage(QStringLiteral("Cannot delete %1: %2").arg(QDir::toNativeSeparators(board->Path),
                                                                     file.errorString()));
            return;
        }
        // A record left behind could make a later save overwrite another board that has since
        // taken this file name. Since erase returns the next iterator, the loop moves on in both
        // branches.
        for (auto copy = keptCopies_.begin(); copy != keptCopies_.end();)
            copy = SameFile(copy.value(), board->Path) ? keptCopies_.erase(copy) : std::next(copy);
    }
    const bool wasCurrent = ui->boardList->currentIndex() == index;
    // The board goes before its list entry: removeItem can change the selection, and
    // SelectionChanged must then find indices that fit the shortened userBoards_.
    userBoards_.erase(userBoards_.begin() + (index - BuiltInCount()));
    ui->boardList->removeItem(index);
    ShowEntryTexts();
    // Moves to the entry above, which for the first user board is the last built-in one.
    if (wasCurrent) ui->boardList->setCurrentIndex(index - 1);
}

void MainWindow::ShowListMenu(const QPoint& position) {
    QLineEdit* field = ui->boardList->lineEdit();
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    menu->addSeparator();
    const int index = SelectedIndex();
    QAction* open = AddOpenAction(*menu);
    QAction* remove = menu->addAction(QStringLiteral("Remove Board"));
    remove->setObjectName(QStringLiteral("removeBoardAction"));
    remove->setEnabled(UserBoardAt(index) != nullptr);
    QAction* chosen = menu->exec(field->mapToGlobal(position));
    if (chosen == open) OpenClicked();
    if (chosen == remove) RemoveBoard(index);
}

void MainWindow::ShowPopupMenu(const QPoint& position) {
    QAbstractItemView* view = ui->boardList->view();
    const int index = view->indexAt(position).row();
    if (index < 0) return;
    QMenu menu;
    QAction* open = AddOpenAction(menu);
    QAction* remove = menu.addAction(QStringLiteral("Remove Board"));
    remove->setObjectName(QStringLiteral("removeBoardAction"));
    remove->setEnabled(UserBoardAt(index) != nullptr);
    QAction* chosen = menu.exec(view->viewport()->mapToGlobal(position));
    if (chosen != open && chosen != remove) return;
    ui->boardList->hidePopup();
    if (chosen == open)
        OpenClicked();
    else
        RemoveBoard(index);
}

QAction* MainWindow::AddOpenAction(QMenu& menu) {
    QAction* open = menu.addAction(QStringLiteral("Open Board File..."));
    open->setObjectName(QStringLiteral("openBoardAction"));
    open->setShortcut(QKeySequence::Open);
    return open;
}

void MainWindow::OpenClicked() {
    QFileDialog dialog(this, QStringLiteral("Open Board File"));
    dialog.setObjectName(QStringLiteral("openBoardDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters({QStringLiteral("Board files (*.board)"), QStringLiteral("All files (*)")});
    dialog.setDirectory(openFolder_.isEmpty() ? boardFolder_ : openFolder_);
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList files = dialog.selectedFiles();
    if (!files.isEmpty()) openFolder_ = QFileInfo(files.constFirst()).absolutePath();
    OpenBoardFiles(files);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->boardList->view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        const int index = ui->boardList->view()->currentIndex().row();
        if (UserBoardAt(index) != nullptr) {
            ui->boardList->hidePopup();
            RemoveBoard(index);
        }
        return true;
    }
    // Leaving the field by Tab, text that names no board gives way to the
    // chosen board's name, as at Enter.
    if (watched == ui->boardList && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && SelectedIndex() < 0)
            ui->boardList->setEditText(ui->boardList->itemText(ui->boardList->currentIndex()));
    }
    return QWidget::eventFilter(watched, event);
}

// With "Star (copy)" in the list, the loop tries "Star (copy 2)", then "Star (copy 3)", and stops
// at the first text not found. The match ignores case, so "star (copy)" counts as taken.
std::string MainWindow::CopyName(const std::string& name) const {
    std::string copy = name + " (copy)";
    for (int n = 2; ui->boardList->findText(QString::fromStdString(copy), Qt::MatchFixedString) >= 0; ++n)
        copy = name + " (copy " + std::to_string(n) + ")";
    return copy;
}

void MainWindow::EditClicked() {
    // Made on the first click and reused afterwards, so its signals are connected once.
    if (!editor_) {
        editor_ = std::make_unique<BoardEditor>(boardFolder_);
        editor_->setObjectName(QStringLiteral("boardEditor"));
        connect(editor_.get(), &BoardEditor::BoardSaved, this, &MainWindow::BoardSaved);
        connect(editor_.get(), &BoardEditor::SearchRequested, this, &MainWindow::SearchDrawnBoard);
    }
    // A built-in board is edited in a copy under a name of its own; a user's
    // board in its file; no board named, on an empty grid.
    const int index = SelectedIndex();
    bool loaded = false;
    if (index < 0)
        loaded = editor_->NewBoard();
    else if (const UserBoard* board = UserBoardAt(index))
        loaded = board->Drawn || editor_->OpenFile(board->Path);  // the board drawn is in the editor already
    else
        loaded = editor_->EditCopy(BoardAt(index), CopyName(BoardAt(index).Name));
    // If nothing was loaded, a hidden editor stays hidden, while one already open is still brought
    // to the front.
    if (!loaded && !editor_->isVisible()) return;
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

void MainWindow::ReportProblems(const QStringList& problems) {
    ProblemsDialog dialog(problems.size() == 1 ? QStringLiteral("This board file cannot be read:")
                                               : QStringLiteral("These board files cannot be read:"),
                          problems, this);
    dialog.exec();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The top-left corner stays put and the stored margins set the far edges. In a window 1000
    // wide, with the picture at x 10 and a right margin of 190, the picture becomes 800 wide.
    const QPoint corner = ui->boardImage->pos();
    ui->boardImage->setGeometry(corner.x(), corner.y(), width() - corner.x() - imageRightMargin_,
                                height() - corner.y() - imageBottomMargin_);
    ui->coveringPanel->move(width() - panelRightMargin_, ui->coveringPanel->y());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Qt sends the drop only if the drag was accepted, so a drag without local files is turned
    // away here.
    if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    OpenBoardFiles(files);
}

// Finds the entry that the field's text stands for, which can differ from the list's current index
// while the user types. The current entry is tried first, because a search by text would find the
// first of several entries with equal texts.
int MainWindow::SelectedIndex() const {
    const QString text = ui->boardList->currentText();
    const int current = ui->boardList->currentIndex();
    if (current >= 0 && ui->boardList->itemText(current) == text) return current;
    return BoardNamedBy(text);
}

// With the entries "Large star", "Star of six" and "Star", the text "star" gives "Star", "star o"
// gives "Star of six" and "arge" gives "Large star". Among equally good matches the first in the
// list is taken.
int MainWindow::BoardNamedBy(const QString& text) const {
    // Every name starts with the empty text, so without this test an empty field would choose a
    // board.
    if (text.isEmpty()) return -1;
    // The whole entry, then the start of one, then any part, each ignoring case.
    for (const Qt::MatchFlags match : {Qt::MatchFixedString, Qt::MatchStartsWith, Qt::MatchContains}) {
        const int index = ui->boardList->findText(text, match);
        if (index >= 0) return index;
    }
    return -1;
}

void MainWindow::ListTextEntered() {
    const int index = SelectedIndex();
    if (index < 0) {
        // Text that names no board gives way to the chosen board's name.
        ui->boardList->setEditText(ui->boardList->itemText(ui->boardList->currentIndex()));
        return;
    }
    // Choosing the current entry again signals nothing and would leave the typed part in the
    // field, so the whole text is put back directly.
    if (index == ui->boardList->currentIndex())
        ui->boardList->setEditText(ui->boardList->itemText(index));
    else
        ui->boardList->setCurrentIndex(index);
}

void MainWindow::StartClicked() {
    const int index = SelectedIndex();
    if (index < 0) {
        ShowMessage(QStringLiteral("No puzzel selected"));
        return;
    }
    // Text that names a board in part chooses it, as Enter would.
    if (index != ui->boardList->currentIndex()) ui->boardList->setCurrentIndex(index);
    // Qt does not carry exceptions through its event loop, so whatever StartSearch throws has to
    // become a message inside this slot.
    try {
        StartSearch(BoardAt(index));
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
    }
}

void MainWindow::StartSearch(const BoardDefinition& chosen) {
    // The twelve hexiamonds, each once, in a version-2 file are searched as
    // a version-1 board is.
    const BoardDefinition board = AsHexiamondBoard(chosen).value_or(chosen);
    worker_.Start(board, !ui->nonStopBox->isChecked(), ui->orderChoice->isEnabled() ? ChosenOrder() : CoveringOrder{});
    searching_ = true;
    closedDuringSearch_ = false;
    reportedState_ = SearchState();
    reportedProgress_ = 0.0;
    ui->boardImage->SetBoard(board);
    ui->boardImage->Draw(worker_.SetUpPicture());
    kept_.Restart(board);
    distinctKept_.reset();
    distinctCounter_.Drop();
    distinctLister_.Drop();
    ui->coveringPanel->SearchStarted();
    searchClock_.Start();
    ShowProgress();
    progressTimer_.start();
    SetBusyCursor(true);
    startHadFocus_ = focusWidget() == ui->startButton;
    ui->startButton->setEnabled(false);
    // The board searched stays the one chosen, and on the list, until the
    // search ends.
    ui->boardList->setEnabled(false);
    focusAfterStart_ = focusWidget();
    ui->stopButton->setEnabled(true);
}

void MainWindow::SearchReported() {
    if (!worker_.Running()) return;  // a late signal of a report already taken
    SearchReport report = worker_.TakeReport();
    reportedState_ = report.State;
    reportedProgress_ = report.Progress;
    // The search reports no more often than a screen shows pictures: the
    // latest covering is drawn at each report that brings one.
    for (const Covering& covering : report.Coverings) kept_.Add(covering);
    const std::span<const std::int32_t> options(report.KindCoverings);
    for (std::size_t at = 0; at + report.PiecesPerCovering <= options.size() && report.PiecesPerCovering > 0;
         at += report.PiecesPerCovering)
        kept_.AddOptions(options.subspan(at, report.PiecesPerCovering));
    if (!report.Coverings.empty() || !report.KindCoverings.empty()) {
        ui->countLabel->setText(QString::fromStdString(SolutionCaption(report.State.SolutionCount)));
        if (!kept_.Empty()) ui->boardImage->Draw(kept_.PictureOf(kept_.Size()));
    }
    ShowProgress();
    if (report.Paused) {
        if (closedDuringSearch_)
            worker_.Continue();  // the stop requested at the closing ends the search
        else {
            searchClock_.Pause();
            solutionDialog_->ShowCovering(ui->countLabel->text(), ui->nonStopBox->isChecked());
        }
    }
    if (report.Ended) FinishSearch(report.Error);
}

void MainWindow::SolutionAnswered() {
    searchClock_.Resume();
    worker_.Continue();
}

void MainWindow::ProgressTick() {
    // A search of piece kinds tells its progress only with its coverings;
    // the time goes on in any case.
    reportedProgress_ = std::max(reportedProgress_, worker_.LiveProgress());
    ShowProgress();
}

void MainWindow::FinishSearch(const std::string& error) {
    progressTimer_.stop();
    // Only a search that ran to its end has found every covering.
    const bool complete = reportedProgress_ >= 1.0 && error.empty();
    ShowProgress();
    if (!complete) ui->coveringPanel->ShowStopped(searchClock_.Spent());
    ui->coveringPanel->SearchEnded(kept_.Size(), !kept_.Full());
    if (complete && !closedDuringSearch_) {
        ui->coveringPanel->ShowDistinctCounting();
        distinctCounter_.Start(worker_.Board());
    }
    SetBusyCursor(false);
    ShowMessage(QStringLiteral("Ready"));
    if (!error.empty()) ShowMessage(QString::fromStdString(error));
    ui->startButton->setEnabled(true);
    ui->stopButton->setEnabled(false);
    ui->boardList->setEnabled(true);
    if (startHadFocus_ && focusWidget() == focusAfterStart_ && !closedDuringSearch_) ui->startButton->setFocus();
    searching_ = false;
    if (ui->coveringPanel->DistinctOnly() && !closedDuringSearch_) ListDistinct();
}

void MainWindow::RequestStop() { worker_.RequestStop(); }

// A change of the box fires its toggled signal, which passes the choice on to the worker, so the
// dialog and the window share one path.
void MainWindow::SetNonStop(bool nonStop) { ui->nonStopBox->setChecked(nonStop); }

void MainWindow::CopyPictureClicked() {
    if (ui->boardImage->HasPicture()) QGuiApplication::clipboard()->setImage(ui->boardImage->Picture());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The editor goes with the window, once it has asked about unsaved changes.
    if (editor_ && editor_->isVisible() && !editor_->close()) {
        event->ignore();
        return;
    }
    // Closing does not wait for the worker. It asks for a stop, and closedDuringSearch_ then
    // silences messages and keeps later reports from opening the dialog or starting a distinct
    // count.
    if (searching_) {
        worker_.RequestStop();
        closedDuringSearch_ = true;
        // An open dialog means a paused search. Closing it emits finished, and SolutionAnswered
        // lets the worker run on to meet the stop request.
        if (solutionDialog_->isVisible()) solutionDialog_->close();
    }
    event->accept();
}

// Override cursors are stacked, so each one set needs exactly one restore. busyCursor_ lets a
// repeated call do nothing, as when the destructor runs after a finished search.
void MainWindow::SetBusyCursor(bool busy) {
    if (busy == busyCursor_) return;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
    busyCursor_ = busy;
}

void MainWindow::ShowProgress() {
    ui->coveringPanel->ShowProgress(reportedProgress_, searchClock_.Spent());
}

void MainWindow::ForgetCoverings() {
    kept_.Clear();
    distinctKept_.reset();
    distinctCounter_.Drop();
    distinctLister_.Drop();
    ui->coveringPanel->Forget();
}

// Chooses the set that browsing and saving work on. The distinct list counts only once it has
// arrived and the switch is on, so all coverings stay in use while it is being made.
const KeptCoverings& MainWindow::Browsed() const {
    return distinctKept_ && ui->coveringPanel->DistinctOnly() ? *distinctKept_ : kept_;
}

void MainWindow::ShowCovering(int number) {
    const KeptCoverings& browsed = Browsed();
    // PictureOf throws for a number outside 1 to Size(), and during a search the picture belongs
    // to the reports.
    if (searching_ || number < 1 || number > browsed.Size()) return;
    ui->boardImage->SetBoard(browsed.Board());
    ui->boardImage->Draw(browsed.PictureOf(number));
}

void MainWindow::ListDistinct() {
    if (distinctKept_) {
        DistinctListed(distinctKept_);
        return;
    }
    ui->coveringPanel->ShowDistinctListing();
    distinctLister_.StartList(worker_.Board());
    listingTimer_.start();
}

void MainWindow::DistinctListed(std::shared_ptr<const KeptCoverings> distinct) {
    // Stored before the test, so that a list arriving when it cannot be shown is ready for the
    // next use.
    distinctKept_ = std::move(distinct);
    if (!ui->coveringPanel->DistinctOnly() || searching_) return;
    ui->coveringPanel->ShowCoverings(distinctKept_->Size(), !distinctKept_->Full(), true, 1);
    // With no covering to show, the picture goes back to the board as the search set it up.
    if (distinctKept_->Empty()) {
        ui->boardImage->SetBoard(worker_.Board());
        ui->boardImage->Draw(worker_.SetUpPicture());
    } else {
        ShowCovering(1);
    }
}

void MainWindow::DistinctOnlyToggled(bool distinctOnly) {
    // A search applies the switch when it ends; with no search, there is
    // nothing to list.
    if (searching_ || kept_.Board().Cells.empty()) return;
    if (distinctOnly) {
        ListDistinct();
        return;
    }
    distinctLister_.Drop();
    // Returns to all coverings at the last one kept, the same one the end of a search leaves on
    // show.
    ui->coveringPanel->ShowCoverings(kept_.Size(), !kept_.Full(), false, kept_.Size());
    if (!kept_.Empty()) ShowCovering(kept_.Size());
}

void MainWindow::DistinctCounted(qint64 distinct) { ui->coveringPanel->ShowDistinct(distinct); }

void MainWindow::DistinctFailed(const QString& problem) { ui->coveringPanel->ShowDistinctFailed(problem); }

QString MainWindow::FileStem() const {
    // The board of the coverings kept, else the one whose outline is on show.
    const int index = SelectedIndex();
    const std::string board = !kept_.Board().Name.empty() ? kept_.Board().Name
                              : index >= 0                ? BoardAt(index).Name
                                                          : std::string();
    // Cuts the six characters of ".board" off the end, so that star.board becomes star and each
    // caller can add its own ending.
    return BoardFileName(board).chopped(static_cast<qsizetype>(QStringLiteral(".board").size()));
}

void MainWindow::SaveCoverings() {
    if (searching_) return;
    const QString path = AskSavePath(this, {QStringLiteral("Save Coverings"), QStringLiteral("coveringsFileDialog"),
                                            {QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*)")},
                                            QStringLiteral("txt"), saveFolder_, FileStem() + QStringLiteral(".txt")});
    if (path.isEmpty()) return;
    // Remembered as soon as a path is chosen, even if the writing then fails; saving a sheet or a
    // picture starts from the same folder.
    saveFolder_ = QFileInfo(path).absolutePath();
    QString problem;
    if (!WriteFileWhole(path, QByteArray::fromStdString(Browsed().ListText()), &problem))
        ShowMessage(
            QStringLiteral("Cannot save the coverings to %1: %2").arg(QDir::toNativeSeparators(path), problem));
}

void MainWindow::SaveSheet() {
    const KeptCoverings& browsed = Browsed();
    if (searching_ || browsed.Empty() || sheetWriter_.Writing()) return;
    const bool distinct = &browsed != &kept_;
    const QString name = FileStem() + (distinct ? QStringLiteral(" distinct sheet.png") : QStringLiteral(" sheet.png"));
    const QStringList filters = {QStringLiteral("PNG images (*.png)"), QStringLiteral("SVG images (*.svg)")};
    const QString path = AskSavePath(this, {QStringLiteral("Save Sheet"), QStringLiteral("sheetFileDialog"), filters,
                                            QStringLiteral("png"), saveFolder_, name});
    if (path.isEmpty()) return;
    saveFolder_ = QFileInfo(path).absolutePath();
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    if (!format) {
        ShowMessage(QStringLiteral("Cannot save the sheet to %1: the name must end in .png or .svg")
                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    const int files = SheetWriter::FilesFor(browsed.Size());
    if (!ReplaceSheetFiles(path, files)) return;
    // The writer keeps what it writes: a search started meanwhile keeps
    // coverings of its own.
    sheetPictures_ = browsed.Size();
    sheetProgress_ = new QProgressDialog(QStringLiteral("Saving the sheet..."), QStringLiteral("Stop"), 0, files, this);
    sheetProgress_->setObjectName(QStringLiteral("sheetProgress"));
    sheetProgress_->setWindowTitle(QStringLiteral("Save Sheet"));
    sheetProgress_->setMinimumDuration(500);
    sheetProgress_->setValue(0);
    connect(sheetProgress_, &QProgressDialog::canceled, &sheetWriter_, &SheetWriter::Stop);
    sheetWriter_.Start(distinct ? distinctKept_ : std::make_shared<const KeptCoverings>(kept_), *format, path);
}

// The file dialog asked about the name chosen; a sheet of several files is
// written to numbered names beside it instead, which may exist already.
bool MainWindow::ReplaceSheetFiles(const QString& path, int files) {
    if (files <= 1) return true;
    QStringList existing;
    for (int sheet = 1; sheet <= files; ++sheet) {
        const QString file = QString::fromStdString(NumberedSheetName(path.toStdString(), sheet));
        if (QFileInfo::exists(file)) existing.append(QDir::toNativeSeparators(file));
    }
    if (existing.isEmpty()) return true;
    const QString named = existing.size() <= 3 ? existing.join(QStringLiteral(", "))
                                               : QStringLiteral("%1 to %2").arg(existing.constFirst(),
                                                                                 existing.constLast());
    QMessageBox box(QMessageBox::Question, ApplicationTitle,
                    QStringLiteral("The sheet takes %1 files, and %2 of them exist already (%3). Replace them?")
                        .arg(files)
                        .arg(existing.size())
                        .arg(named),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("replaceSheetBox"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::SheetFileWritten(int files, int of) {
    if (sheetProgress_ == nullptr) return;
    sheetProgress_->setLabelText(QStringLiteral("Saving the sheet: %1 of %2 files written").arg(files).arg(of));
    sheetProgress_->setValue(files);
}

namespace {

// Files named in a message: a few by their names, many by the first and the
// last, so that the message stays short.
QString FilesNamed(const QStringList& files) {
    if (files.size() <= 3) return files.join(QStringLiteral(", "));
    return QStringLiteral("%1 files, %2 to %3").arg(files.size()).arg(files.constFirst(), files.constLast());
}

}  // namespace

void MainWindow::SheetWritten(const QStringList& written, const QString& problem) {
    const bool stopped = sheetProgress_ != nullptr && sheetProgress_->wasCanceled();
    delete sheetProgress_;
    sheetProgress_ = nullptr;
    const int files = SheetWriter::FilesFor(sheetPictures_);
    if (!problem.isEmpty()) {
        ShowMessage(problem);
    } else if (stopped && written.size() < files) {
        ShowMessage(QStringLiteral("The sheet was stopped after %1 of %2 files%3")
                        .arg(written.size())
                        .arg(files)
                        .arg(written.isEmpty() ? QString() : QStringLiteral(": ") + FilesNamed(written)));
    } else if (written.size() > 1) {
        ShowMessage(QStringLiteral("The sheet has %1 pictures, %2 to a file: saved to %3")
                        .arg(sheetPictures_)
                        .arg(static_cast<int>(MostSheetPictures))
                        .arg(FilesNamed(written)));
    }
}

void MainWindow::SavePicture() {
    if (searching_ || !ui->boardImage->HasPicture()) return;
    // The name proposed tells the board and the covering on show.
    const int number = ui->coveringPanel->Current();
    // Covering 7 of a board saved as star is offered as "star 7.png", and a picture with no
    // covering number as "star.png".
    const QString name = FileStem() + (number > 0 ? QStringLiteral(" %1.png").arg(number) : QStringLiteral(".png"));
    const QStringList filters = {QStringLiteral("PNG images (*.png)"), QStringLiteral("SVG images (*.svg)")};
    const QString path = AskSavePath(this, {QStringLiteral("Save Picture"), QStringLiteral("pictureFileDialog"),
                                            filters, QStringLiteral("png"), saveFolder_, name});
    if (path.isEmpty()) return;
    saveFolder_ = QFileInfo(path).absolutePath();
    // PNG: the pixels on screen; SVG: the same picture as shapes, at the same size.
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    // Set beforehand for a name whose ending gives no format, since WriteFileWhole is then not
    // called and could give no reason.
    QString problem = QStringLiteral("the name must end in .png or .svg");
    if (!format ||
        !WriteFileWhole(path, PictureFileBytes(*format, ui->boardImage->Picture(), ui->boardImage->DrawnPicture()),
                        &problem))
        ShowMessage(
            QStringLiteral("Cannot save the picture to %1: %2").arg(QDir::toNativeSeparators(path), problem));
}

// Blocks until the user answers while an event loop runs, so callers must not rely on pointers
// into userBoards_ across it. Once the window was closed during a search, nothing is shown.
void MainWindow::ShowMessage(const QString& text) {
    if (closedDuringSearch_) return;
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok, this);
    box.exec();
}

}  // namespace tessalune
