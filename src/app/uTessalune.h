#pragma once

// The main window: the board list, the Start and Stop buttons, the count of
// coverings and the board picture. The search runs inside the Start handler,
// in the GUI thread, and talks to the window through TSearchWindow.

#include <QElapsedTimer>
#include <QWidget>
#include <string>

#include "search_window.h"
#include "solver.h"
#include "ui_uTessalune.h"

namespace tessalune {

class TfrmTessalune : public QWidget, public Ui::TfrmTessalune, private TSearchWindow {
    Q_OBJECT

public:
    explicit TfrmTessalune(QWidget* parent = nullptr);
    ~TfrmTessalune() override;

    // The search state; both Stop buttons set its StopFlag.
    TSolver Solver;

    // How long a search goes on between two times it lets events through.
    // Letting them through costs far more than the search does between two
    // chances to, so the chances that come sooner are passed over; the
    // search asks often enough deep in the tree that none is much later.
    qint64 EventIntervalMs = 10;

    // One complete search of the chosen board; returns when it has ended.
    void Solve();

    // The board the list's text names: the selected item, or the item whose
    // name the edited text equals (ignoring case); -1 when it names none.
    int SelectedIndex() const;

    void cmdStartClick();
    void cmdStopClick();
    void cmdClipImageClick();

protected:
    // Closing the window during a search stops the search at its next loop
    // test; the program then ends without showing "Ready".
    void closeEvent(QCloseEvent* event) override;

private:
    int SelectedPuzzle() override;
    TCursor ScreenCursor() override;
    void SetScreenCursor(TCursor cursor) override;
    void SetStartEnabled(bool enabled) override;
    void SetStopEnabled(bool enabled) override;
    void DrawBoard(const TSolver& solver) override;
    void RepaintBoard() override;
    void ProcessMessages() override;
    void SetSolutionCaption(const std::string& caption) override;
    bool NonStop() override;
    void ShowSolutionDialog(const std::string& caption) override;
    void ShowMessage(const std::string& text) override;

    bool EventsDue() override;

    void FillBoardList();
    // Puts the latest caption on the count label, where the search has only
    // noted it so far. (The picture draws its latest board itself when it is
    // painted or read.)
    void ShowPendingCaption();

    TCursor screenCursor_ = crDefault;
    QElapsedTimer sinceEvents_;  // since events were last let through; invalid before
    std::string pendingCaption_;
    bool captionPending_ = false;
    bool searching_ = false;
    bool closedDuringSearch_ = false;
};

// The main window, created first at start-up.
extern TfrmTessalune* frmTessalune;

}  // namespace tessalune
