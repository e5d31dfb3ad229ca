#pragma once

// The main window: the board list, the Start and Stop buttons, the count of
// coverings and the board picture. The search runs on a thread of its own
// (SearchWorker); the window draws what it reports and forwards Stop, Next
// and "Non-stop processing" to it.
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

#include <QAction>
#include <QMenu>
#include <QProgressDialog>
#include <QHash>
#include <QTimer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "sheet_writer.h"
#include "distinct_counter.h"
#include "kept_coverings.h"
#include "search_clock.h"
#include "search_worker.h"
#include "session/search_state.h"
#include "user_boards.h"

namespace Ui {
class MainWindow;
}

namespace tessalune {

class BoardEditor;
class SolutionDialog;

class MainWindow : public QWidget {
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
    // The same for each of the files, the problems of those that cannot be
    // read reported together.
    void OpenBoardFiles(const QStringList& paths);

    // The boards after the built-in ones, in the list's order.
    const std::vector<UserBoard>& UserBoards() const { return userBoards_; }
    const QString& BoardFolder() const { return boardFolder_; }
    // The board editor, once "Edit..." has made it; null before.
    BoardEditor* Editor() const { return editor_.get(); }

    // A search runs, or its end is being shown ("Ready" not yet confirmed).
    bool Searching() const { return searching_; }
    // A sheet is being written (SaveSheet).
    bool WritingSheet() const { return sheetWriter_.Writing(); }
    // The board of the last search (an empty definition before the first).
    const BoardDefinition& SearchedBoard() const { return worker_.Board(); }
    // What the window last heard of the search: its state and progress as of
    // its latest report, and once it is over, where it ended.
    const SearchState& ReportedState() const { return reportedState_; }
    double ReportedProgress() const { return reportedProgress_; }
    // A stop was requested in the last search, or it ran to its end.
    bool StopRequested() const { return worker_.StopRequested(); }
    // The coverings the last search found, until another board is chosen.
    const KeptCoverings& Coverings() const { return kept_; }
    // A distinct count is running, even one whose result is no longer wanted.
    bool DistinctCountBusy() const { return distinctCounter_.Busy(); }

protected:
    // Closing the window during a search stops the search at its next test
    // of the request; the window then shows no "Ready".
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
    // The editor's Search: the board as drawn joins the list (in place of
    // the one it sent before) and its search starts.
    void SearchDrawnBoard(const BoardDefinition& board);
    void ShowListMenu(const QPoint& position);
    void ShowPopupMenu(const QPoint& position);
    // Asks for board files and opens each, as if dropped on the window.
    void OpenClicked();
    // Either Stop button: the search ends at its next test of the request.
    void RequestStop();
    // Enter in the list's field: the board the text names is chosen, or, if
    // it names none, the field shows the chosen board's name again.
    void ListTextEntered();
    void CopyPictureClicked();
    void SetNonStop(bool nonStop);
    // The panel's choices: the kept covering to show, and the saves.
    void ShowCovering(int number);
    void SaveCoverings();
    // The coverings browsed as a sheet of pictures, split among numbered
    // files past MostSheetPictures.
    void SaveSheet();
    void SheetFileWritten(int files, int of);
    void SheetWritten(const QStringList& written, const QString& problem);
    void SavePicture();
    void DistinctCounted(qint64 distinct);
    void DistinctListed(std::shared_ptr<const tessalune::KeptCoverings> distinct);
    void DistinctOnlyToggled(bool distinctOnly);
    void DistinctFailed(const QString& problem);
    // The search has something to report.
    void SearchReported();
    // The solution dialog closed: the search goes on, unless it was stopped.
    void SolutionAnswered();
    // Every so often during a search: the progress and the time spent.
    void ProgressTick();

private:
    // Whether the numbered files of a sheet of several may be written: asks
    // before any that exist are replaced.
    bool ReplaceSheetFiles(const QString& path, int files);
    void FillBoardList();
    // The board the list's text names: the selected item, or the first item
    // that BoardNamedBy finds; -1 when it names none.
    int SelectedIndex() const;
    // The first entry of the list that the text is (ignoring case), else the
    // first that starts with it, else the first that holds it; -1 for none.
    int BoardNamedBy(const QString& text) const;
    // The board at an index of the list.
    const BoardDefinition& BoardAt(int index) const;
    // The text of the list's entry of a board: its name, and for a user's
    // board whose name another entry has too, its file's name beside it.
    QString EntryText(int index) const;
    // Every user's entry with its EntryText.
    void ShowEntryTexts();
    // The user's board at an index of the list; null for a built-in board.
    UserBoard* UserBoardAt(int index);
    void AddUserBoard(UserBoard board);
    // Asks, then takes the user's board off the list and, when it is kept in
    // the board folder, deletes its file. Built-in boards stay.
    void RemoveBoard(int index);
    // The menu entry that opens board files (OpenClicked), added to the menu.
    static QAction* AddOpenAction(QMenu& menu);
    // A name for the editor's copy of a built-in board that no board of the
    // list has.
    std::string CopyName(const std::string& name) const;
    // Makes the list's entry the chosen board, unless a search runs.
    void ChooseBoard(int index);
    // The symmetries of the board beside "Symmetricity".
    void ShowSymmetries(const BoardDefinition& board);
    // Enables the choice of order for the boards searched in any order.
    void ShowOrders(const BoardDefinition& board);
    // The order chosen for the next search (a random one with a new seed).
    CoveringOrder ChosenOrder();
    // The board's outline, with the pieces placed in advance, unless a
    // search is on show.
    void ShowOutline(const BoardDefinition& board);
    void ReportProblems(const QStringList& problems);
    // Opens the file as OpenBoardFile does, adding its problem to problems.
    bool OpenBoardFile(const QString& path, QStringList& problems);
    // The coverings of the last search are gone, and any distinct count of them.
    void ForgetCoverings();
    // The coverings the panel steps through: the distinct ones, once listed,
    // when the user asks for them; else all that were kept.
    const KeptCoverings& Browsed() const;
    // Lists the distinct coverings of the last search's board.
    void ListDistinct();
    // How far the search has got, as of its latest report.
    void ShowProgress();
    // The start of the name the save dialog proposes: the board of the
    // coverings kept, else the board chosen.
    QString FileStem() const;

    // Starts the search of the board: throws, with nothing changed, when the
    // search cannot take it.
    void StartSearch(const BoardDefinition& board);
    // The search's end: "Ready" (and the error that ended it, if any), then
    // the buttons as before it.
    void FinishSearch(const std::string& error);
    // The busy cursor over the whole application while a search runs.
    void SetBusyCursor(bool busy);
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
    KeptCoverings kept_;
    // The distinct coverings of the last search, once listed.
    std::shared_ptr<const KeptCoverings> distinctKept_;
    SheetWriter sheetWriter_;
    QProgressDialog* sheetProgress_ = nullptr;  // while a sheet is written
    int sheetPictures_ = 0;                      // the pictures of the sheet written last
    // Joins its threads when the window goes, after their counts end.
    DistinctCounter distinctCounter_;
    DistinctCounter distinctLister_;
    SearchClock searchClock_;
    QString saveFolder_;         // where the save dialog opens
    QString openFolder_;         // where the last board file opened by the dialog lay

    SearchWorker worker_;
    QTimer progressTimer_;  // runs ProgressTick during a search
    QTimer listingTimer_;   // shows how much of the distinct list is made
    SearchState reportedState_;
    double reportedProgress_ = 0.0;
    bool busyCursor_ = false;
    bool searching_ = false;
    bool closedDuringSearch_ = false;
    // Disabling Start moves the focus on from it; after the search it goes
    // back to Start, unless it was moved on again meanwhile.
    bool startHadFocus_ = false;
    QWidget* focusAfterStart_ = nullptr;
};

}  // namespace tessalune
