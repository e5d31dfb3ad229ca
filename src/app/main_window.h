#pragma once

// The main window: the board list, the Start and Stop buttons, the count of
// coverings and the board picture. The search runs inside the Start handler,
// in the GUI thread; the window hears from it as its SessionListener.

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>

#include "catalogue/board_definition.h"
#include "session/pacing.h"
#include "session/search_session.h"
#include "session/session_listener.h"

namespace Ui {
class MainWindow;
}

namespace tessalune {

class SolutionDialog;

class MainWindow : public QWidget, private SessionListener {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The search: the board of the last one, and what it holds now or held
    // when it ended.
    const SearchSession& Session() const { return session_; }

    // How long a search goes on between two times it lets events through
    // (pacing::EventInterval unless set). Letting them through costs far more
    // than the search does between two chances to, so the chances that come
    // sooner are passed over; 0 takes every chance.
    void SetEventInterval(std::chrono::milliseconds interval) { eventInterval_ = interval; }

protected:
    // Closing the window during a search stops the search at its next test
    // of the request; the program then ends without showing "Ready".
    void closeEvent(QCloseEvent* event) override;

private slots:
    void StartClicked();
    // Either Stop button: the search ends at its next test of the request.
    void RequestStop();
    void CopyPictureClicked();
    void SetNonStop(bool nonStop);

private:
    // SessionListener
    void RepaintPicture(const SearchSession& session) override;
    void LetEventsThrough(const SearchSession& session) override;
    bool EventsDue() override;
    AfterCovering CoveringFound(const SearchSession& session) override;
    void SearchEnded(const SearchSession& session) override;

    void FillBoardList();
    // The board the list's text names: the selected item, or the item whose
    // name the edited text equals (ignoring case); -1 when it names none.
    int SelectedIndex() const;

    // One complete search of the board; returns when it has ended and
    // "Ready" has been confirmed.
    void Search(const BoardDefinition& board);
    // The busy cursor over the whole application while a search runs.
    void SetBusyCursor(bool busy);
    // The count caption is only noted when a covering is found; the label
    // shows the latest one when events are next let through, as it would if
    // it were set at once, and any that come before then are never seen.
    void NoteCaption(std::string caption);
    void ShowPendingCaption();
    // A modal message box with an OK button; none once the window was
    // closed during the search.
    void ShowMessage(const QString& text);

    std::unique_ptr<Ui::MainWindow> ui;
    SolutionDialog* solutionDialog_ = nullptr;  // a child of this window
    SearchSession session_;

    std::chrono::milliseconds eventInterval_ = pacing::EventInterval;
    QElapsedTimer sinceEvents_;  // since events were last let through; invalid before
    std::string pendingCaption_;
    bool captionPending_ = false;
    bool busyCursor_ = false;
    bool searching_ = false;
    bool closedDuringSearch_ = false;
    // Disabling Start moves the focus on from it; after the search it goes
    // back to Start, unless it was moved on again meanwhile.
    bool startHadFocus_ = false;
    QWidget* focusAfterStart_ = nullptr;
};

}  // namespace tessalune
