#pragma once

// The main window: the board list, the Start and Stop buttons, the count of
// coverings and the board picture. The search runs inside the Start handler,
// in the GUI thread; the window hears from it as its SessionListener.
//
// The list holds the built-in boards, then the user's own: the board files
// of the user's board folder, and those added during the run from the
// command line, a drop on the window or the board editor. "Edit..." opens
// the board editor on the selected board; every board it saves is kept in
// the board folder.
//
// The window keeps every covering a search finds; once the search is over
// the panel beside the picture steps through them and saves them, and after
// a complete search it shows how many are distinct, counted on threads of
// its own. While a search runs the panel shows how far it has got.

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "distinct_counter.h"
#include "kept_coverings.h"
#include "session/pacing.h"
#include "session/search_session.h"
#include "session/session_listener.h"
#include "user_boards.h"

namespace Ui {
class MainWindow;
}

namespace tessalune {

class BoardEditor;
class SolutionDialog;

class MainWindow : public QWidget, private SessionListener {
    Q_OBJECT

public:
    // The user's boards are the board files of boardFolder
    // (DefaultBoardFolder() when empty); those that cannot be read are
    // reported once the window shows.
    explicit MainWindow(const QString& boardFolder = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Adds the board of the file to the list, unless it is there already,
    // and selects it; a file that cannot be read is reported instead, and
    // false returned.
    bool OpenBoardFile(const QString& path);

    // The boards after the built-in ones, in the list's order.
    const std::vector<UserBoard>& UserBoards() const { return userBoards_; }
    const QString& BoardFolder() const { return boardFolder_; }
    // The board editor, once "Edit..." has made it; null before.
    BoardEditor* Editor() const { return editor_.get(); }

    // The search: the board of the last one, and what it holds now or held
    // when it ended.
    const SearchSession& Session() const { return session_; }
    // The coverings the last search found, until another board is chosen.
    const KeptCoverings& Coverings() const { return kept_; }
    // A distinct count is running, even one whose result is no longer wanted.
    bool DistinctCountBusy() const { return distinctCounter_.Busy(); }

    // How long a search goes on between two times it lets events through
    // (pacing::EventInterval unless set). Letting them through costs far more
    // than the search does between two chances to, so the chances that come
    // sooner are passed over; 0 takes every chance.
    void SetEventInterval(std::chrono::milliseconds interval) { eventInterval_ = interval; }

protected:
    // Closing the window during a search stops the search at its next test
    // of the request; the program then ends without showing "Ready".
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void StartClicked();
    void EditClicked();
    void SelectionChanged(int index);
    void BoardSaved(const QString& path);
    void ShowListMenu(const QPoint& position);
    void ShowPopupMenu(const QPoint& position);
    // Either Stop button: the search ends at its next test of the request.
    void RequestStop();
    void CopyPictureClicked();
    void SetNonStop(bool nonStop);
    // The panel's choices: the kept covering to show, and the saves.
    void ShowCovering(int number);
    void SaveCoverings();
    void SavePicture();
    void DistinctCounted(qint64 distinct);
    void DistinctFailed(const QString& problem);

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
    // The board at an index of the list.
    const BoardDefinition& BoardAt(int index) const;
    // The user's board at an index of the list; null for a built-in board.
    UserBoard* UserBoardAt(int index);
    void AddUserBoard(UserBoard board);
    // Asks, then takes the user's board off the list and, when it is kept in
    // the board folder, deletes its file. Built-in boards stay.
    void RemoveBoard(int index);
    // A name for the editor's copy of a built-in board that no board of the
    // list has.
    std::string CopyName(const std::string& name) const;
    // The symmetries of the board beside "Symmetricity".
    void ShowSymmetries(const BoardDefinition& board);
    // The board's empty outline, unless a search is on show.
    void ShowOutline(const BoardDefinition& board);
    void ReportProblems(const QStringList& problems);
    // The coverings of the last search are gone, and any distinct count of them.
    void ForgetCoverings();
    // How far the search has got, as of the last time events were let through.
    void ShowProgress();
    // The start of the name the save dialog proposes: the board of the
    // coverings kept, else the board chosen.
    QString FileStem() const;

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
    std::unique_ptr<BoardEditor> editor_;       // a window of its own
    QString boardFolder_;
    std::vector<UserBoard> userBoards_;
    // The copies in the board folder of boards the editor saved elsewhere,
    // by the path it saved them to.
    QHash<QString, QString> keptCopies_;
    // The picture area's distance from the window's right and bottom edges.
    int imageRightMargin_ = 0;
    int imageBottomMargin_ = 0;
    // The panel's distance from the right edge: it stays beside the picture.
    int panelRightMargin_ = 0;
    SearchSession session_;
    KeptCoverings kept_;
    // Joins its threads when the window goes, after their counts end.
    DistinctCounter distinctCounter_;
    QElapsedTimer searchClock_;  // since the search started
    QString saveFolder_;         // where the save dialog opens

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
