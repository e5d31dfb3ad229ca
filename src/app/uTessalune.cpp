#include "uTessalune.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QMessageBox>
#include <exception>

#include "glyphs.h"
#include "hoera.h"
#include "stukjes.h"

namespace tessalune {

TfrmTessalune* frmTessalune = nullptr;

namespace {

// The title of the program's message boxes.
const QString ApplicationTitle = QStringLiteral("Tessalune");

// Where the window opens on the screen.
constexpr int WindowLeft = 249;
constexpr int WindowTop = 101;

Qt::CursorShape CursorShape(TCursor cursor) {
    return cursor == crHourGlass ? Qt::WaitCursor : Qt::ArrowCursor;
}

}  // namespace

TfrmTessalune::TfrmTessalune(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    // uic applies only the size of a top-level design, not its place.
    move(WindowLeft, WindowTop);

    cmdEditVeld->setIcon(GlyphIcon(QStringLiteral(":/edit_board.png")));
    cmdStart->setIcon(GlyphIcon(QStringLiteral(":/start.png")));
    cmdStop->setIcon(GlyphIcon(QStringLiteral(":/stop.png")));
    cmdClipImage->setIcon(GlyphIcon(QStringLiteral(":/copy_picture.png")));
    // These labels take the size of their text.
    Label1->adjustSize();
    lblSyms->adjustSize();
    lblAuthor->adjustSize();

    connect(cmdStart, &QToolButton::clicked, this, &TfrmTessalune::cmdStartClick);
    connect(cmdStop, &QToolButton::clicked, this, &TfrmTessalune::cmdStopClick);
    connect(cmdClipImage, &QToolButton::clicked, this, &TfrmTessalune::cmdClipImageClick);

    FillBoardList();
}

TfrmTessalune::~TfrmTessalune() { SetScreenCursor(crDefault); }

void TfrmTessalune::FillBoardList() {
    cmbPuzzels->clear();
    for (int i = 0; i <= LastPuzzle; ++i)
        cmbPuzzels->addItem(QString::fromStdString(PuzzleDefs[i].Name));
    cmbPuzzels->setCurrentIndex(1);
}

int TfrmTessalune::SelectedIndex() const {
    const QString text = cmbPuzzels->currentText();
    const int current = cmbPuzzels->currentIndex();
    if (current >= 0 && cmbPuzzels->itemText(current) == text) return current;
    return cmbPuzzels->findText(text, Qt::MatchFixedString);
}

void TfrmTessalune::Solve() {
    struct SearchingScope {
        bool& searching;
        explicit SearchingScope(bool& flag) : searching(flag) { searching = true; }
        ~SearchingScope() { searching = false; }
    } scope(searching_);
    closedDuringSearch_ = false;
    sinceEvents_.invalidate();
    struct ShowCaptionAtEnd {
        TfrmTessalune& window;
        ~ShowCaptionAtEnd() { window.ShowPendingCaption(); }
    } captionAtEnd{*this};
    Solver.Solve(*this);
}

void TfrmTessalune::cmdStartClick() {
    if (SelectedIndex() < 0) {
        ShowMessage("No puzzel selected");
        return;
    }
    // An error from the search must not unwind through Qt's event handling:
    // the window is idle again by now, so report it and carry on.
    try {
        Solve();
    } catch (const std::exception& error) {
        ShowMessage(error.what());
    }
}

void TfrmTessalune::cmdStopClick() { Solver.StopFlag = true; }

void TfrmTessalune::ShowPendingCaption() {
    if (captionPending_) {
        captionPending_ = false;
        lblOplNr->setText(QString::fromStdString(pendingCaption_));
    }
}

void TfrmTessalune::cmdClipImageClick() {
    if (imgVeld->HasPicture()) QGuiApplication::clipboard()->setImage(imgVeld->Picture());
}

void TfrmTessalune::closeEvent(QCloseEvent* event) {
    if (searching_) {
        Solver.StopFlag = true;
        closedDuringSearch_ = true;
        if (frmHoera != nullptr && frmHoera->isVisible()) frmHoera->close();
    }
    event->accept();
}

int TfrmTessalune::SelectedPuzzle() { return SelectedIndex(); }

TCursor TfrmTessalune::ScreenCursor() { return screenCursor_; }

// The cursor of the whole application: an override cursor while it is not
// the default one.
void TfrmTessalune::SetScreenCursor(TCursor cursor) {
    if (cursor == screenCursor_) return;
    if (screenCursor_ != crDefault) QGuiApplication::restoreOverrideCursor();
    if (cursor != crDefault) QGuiApplication::setOverrideCursor(QCursor(CursorShape(cursor)));
    screenCursor_ = cursor;
}

void TfrmTessalune::SetStartEnabled(bool enabled) { cmdStart->setEnabled(enabled); }

void TfrmTessalune::SetStopEnabled(bool enabled) { cmdStop->setEnabled(enabled); }

void TfrmTessalune::DrawBoard(const TSolver& solver) { imgVeld->Draw(solver); }

void TfrmTessalune::RepaintBoard() { imgVeld->RepaintIfChanged(); }

bool TfrmTessalune::EventsDue() { return !sinceEvents_.isValid() || sinceEvents_.elapsed() >= EventIntervalMs; }

void TfrmTessalune::ProcessMessages() {
    if (!EventsDue()) return;
    ShowPendingCaption();
    QCoreApplication::processEvents();
    sinceEvents_.start();
}

// Noted only: the label shows it when events are next let through, as it
// would if it were set here, and any that come before then are never seen.
void TfrmTessalune::SetSolutionCaption(const std::string& caption) {
    pendingCaption_ = caption;
    captionPending_ = true;
}

bool TfrmTessalune::NonStop() { return chbNonStop->isChecked(); }

void TfrmTessalune::ShowSolutionDialog(const std::string& caption) {
    if (closedDuringSearch_) return;
    ShowPendingCaption();
    frmHoera->lblOplNr->setText(QString::fromStdString(caption));
    frmHoera->ShowModal();
}

void TfrmTessalune::ShowMessage(const std::string& text) {
    if (closedDuringSearch_) return;
    ShowPendingCaption();
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, QString::fromStdString(text),
                    QMessageBox::Ok, this);
    box.exec();
}

}  // namespace tessalune
