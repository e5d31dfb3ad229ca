#include "main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QMessageBox>
#include <exception>
#include <utility>

#include "catalogue/board_list.h"
#include "glyphs.h"
#include "solution_dialog.h"
#include "ui_main_window.h"

namespace tessalune {

namespace {

// The title of the program's message boxes.
const QString ApplicationTitle = QStringLiteral("Tessalune");

// Where the window opens on the screen.
constexpr int WindowLeft = 249;
constexpr int WindowTop = 101;

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainWindow>()) {
    ui->setupUi(this);
    // uic applies only the size of a top-level design, not its place.
    move(WindowLeft, WindowTop);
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

    FillBoardList();
}

MainWindow::~MainWindow() { SetBusyCursor(false); }

void MainWindow::FillBoardList() {
    ui->boardList->clear();
    for (const BoardDefinition& board : BuiltInBoards()) ui->boardList->addItem(QString::fromStdString(board.Name));
    ui->boardList->setCurrentIndex(1);
}

int MainWindow::SelectedIndex() const {
    const QString text = ui->boardList->currentText();
    const int current = ui->boardList->currentIndex();
    if (current >= 0 && ui->boardList->itemText(current) == text) return current;
    return ui->boardList->findText(text, Qt::MatchFixedString);
}

void MainWindow::StartClicked() {
    const int index = SelectedIndex();
    if (index < 0) {
        ShowMessage(QStringLiteral("No puzzel selected"));
        return;
    }
    // An error from the search must not unwind through Qt's event handling:
    // the window is idle again by now, so report it and carry on.
    try {
        Search(BuiltInBoards()[index]);
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
    }
}

void MainWindow::Search(const BoardDefinition& board) {
    struct SearchingScope {
        MainWindow& window;
        explicit SearchingScope(MainWindow& w) : window(w) { window.searching_ = true; }
        ~SearchingScope() {
            window.searching_ = false;
            window.ShowPendingCaption();
        }
    } scope(*this);
    closedDuringSearch_ = false;
    sinceEvents_.invalidate();

    session_.SetUp(board);
    ui->boardImage->Draw(session_.Picture());
    SetBusyCursor(true);
    startHadFocus_ = focusWidget() == ui->startButton;
    ui->startButton->setEnabled(false);
    focusAfterStart_ = focusWidget();
    ui->stopButton->setEnabled(true);
    session_.Run(*this);
}

// Also after an error, which then goes on to StartClicked.
void MainWindow::SearchEnded(const SearchSession&) {
    SetBusyCursor(false);
    ShowMessage(QStringLiteral("Ready"));
    ui->startButton->setEnabled(true);
    ui->stopButton->setEnabled(false);
    if (startHadFocus_ && focusWidget() == focusAfterStart_ && !closedDuringSearch_) ui->startButton->setFocus();
}

void MainWindow::RequestStop() { session_.RequestStop(); }

void MainWindow::SetNonStop(bool nonStop) { ui->nonStopBox->setChecked(nonStop); }

void MainWindow::CopyPictureClicked() {
    if (ui->boardImage->HasPicture()) QGuiApplication::clipboard()->setImage(ui->boardImage->Picture());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (searching_) {
        session_.RequestStop();
        closedDuringSearch_ = true;
        if (solutionDialog_->isVisible()) solutionDialog_->close();
    }
    event->accept();
}

void MainWindow::SetBusyCursor(bool busy) {
    if (busy == busyCursor_) return;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
    busyCursor_ = busy;
}

void MainWindow::RepaintPicture(const SearchSession&) { ui->boardImage->RepaintIfChanged(); }

bool MainWindow::EventsDue() {
    return !sinceEvents_.isValid() || sinceEvents_.elapsed() >= eventInterval_.count();
}

void MainWindow::LetEventsThrough(const SearchSession&) {
    if (!EventsDue()) return;
    ShowPendingCaption();
    QCoreApplication::processEvents();
    sinceEvents_.start();
}

AfterCovering MainWindow::CoveringFound(const SearchSession& session) {
    ui->boardImage->Draw(session.Picture());
    const std::string caption = SolutionCaption(session.State().SolutionCount);
    NoteCaption(caption);
    if (!ui->nonStopBox->isChecked() && !closedDuringSearch_) {
        ShowPendingCaption();
        solutionDialog_->ShowCovering(QString::fromStdString(caption), ui->nonStopBox->isChecked());
    }
    // The dialog's Stop has requested the stop already.
    return AfterCovering::GoOn;
}

void MainWindow::NoteCaption(std::string caption) {
    pendingCaption_ = std::move(caption);
    captionPending_ = true;
}

void MainWindow::ShowPendingCaption() {
    if (!captionPending_) return;
    captionPending_ = false;
    ui->countLabel->setText(QString::fromStdString(pendingCaption_));
}

void MainWindow::ShowMessage(const QString& text) {
    if (closedDuringSearch_) return;
    ShowPendingCaption();
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok, this);
    box.exec();
}

}  // namespace tessalune
