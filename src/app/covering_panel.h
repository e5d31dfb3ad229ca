#pragma once

// The panel beside the main window's picture: how far the search under way
// has got and the time it has taken, how many of its coverings are
// distinct, and, once it is over, the coverings it found to step through
// ("covering 12 of 156") and to save, or with "Distinct only" the distinct
// ones ("covering 12 of 156 distinct"), and to save as a list or a sheet
// of pictures. It holds no coverings itself: it tells the window which one
// the user chose, and asks it to save.
//
// Keys, wherever the focus is in the window (unless a text field takes
// them): Home, End, Left and Right go to the first, last, previous and next
// covering, PgUp and PgDn ten back and ten on; Ctrl+S saves the coverings,
// Ctrl+Shift+S the picture.

#include <QString>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <memory>

class QAction;

namespace Ui {
class CoveringPanel;
}

namespace tessalune {

// "37% done, 12 s": the share of a search done, in whole percent (100 only
// for all of it), and the time spent, to a tenth of a second below ten.
QString ProgressText(double share, std::chrono::milliseconds spent);
// "stopped at 33%, 14 s": the same for a search that was stopped.
QString StoppedText(double share, std::chrono::milliseconds spent);
// "covering 12 of 156"; "no coverings" when there are none; "covering 12 of
// 500000 kept" when more were found than were kept; "covering 12 of 156
// distinct" for the distinct ones.
QString BrowseCaption(int number, int count, bool allKept = true, bool distinct = false);

class CoveringPanel : public QWidget {
    Q_OBJECT

public:
    // Coverings stepped over by PgUp and PgDn.
    static constexpr int PageStep = 10;

    explicit CoveringPanel(QWidget* parent = nullptr);
    ~CoveringPanel() override;

    // A search has started: browsing and saving are idle until it ends, and
    // the figures of the last one are gone.
    void SearchStarted();
    // How far the search has got, shown when the text changes. The share
    // shown never goes back during a search: the search's estimate can dip
    // a little from one reading to the next.
    void ShowProgress(double share, std::chrono::milliseconds spent);
    // The search is over and found count coverings; the last of them is on
    // show (the empty board when there are none).
    // allKept false: more were found than count, which were kept
    // ("covering 12 of 500000 kept").
    void SearchEnded(int count, bool allKept = true);
    // The list to step through is now the distinct coverings or all of
    // them, count of them, covering current on show.
    void ShowCoverings(int count, bool allKept, bool distinct, int current);
    // The distinct coverings are being listed: nothing to step through yet.
    void ShowDistinctListing();
    // How much of the list is made (the list may be of every covering of a
    // board whose search was stopped, and take long).
    void ShowListingShare(double share);
    // Whether the user wants the distinct coverings only.
    bool DistinctOnly() const;
    // The search was stopped: the share it had done stays, said so.
    void ShowStopped(std::chrono::milliseconds spent);
    // The coverings are gone (another board was chosen): nothing to step
    // through or to save but the picture.
    void Forget();

    // The distinct count: under way, its result, or why there is none.
    void ShowDistinctCounting();
    void ShowDistinct(std::int64_t distinct);
    void ShowDistinctFailed(const QString& problem);

    // The number of the covering on show (from 1; 0 when none) and how many
    // there are to step through.
    int Current() const { return current_; }
    int Count() const { return count_; }
    bool Searching() const { return searching_; }

public slots:
    // Shows covering number, limited to 1 to Count(); nothing while a search runs.
    void GoTo(int number);
    void First() { GoTo(1); }
    void Previous() { GoTo(current_ - 1); }
    void Next() { GoTo(current_ + 1); }
    void Last() { GoTo(count_); }
    void PageBack() { GoTo(current_ - PageStep); }
    void PageForward() { GoTo(current_ + PageStep); }

signals:
    // The user chose another covering to show.
    void CoveringChosen(int number);
    void SaveCoveringsRequested();
    void SaveSheetRequested();
    void DistinctOnlyToggled(bool distinctOnly);
    void SavePictureRequested();

private:
    QAction* AddKey(const QKeySequence& key, void (CoveringPanel::*slot)());
    // Enables what can be used now and shows the caption of the covering on show.
    void Refresh();

    std::unique_ptr<Ui::CoveringPanel> ui;
    QAction* saveCoveringsAction_ = nullptr;
    QAction* savePictureAction_ = nullptr;
    QString progressText_;
    double progressShown_ = 0.0;
    int current_ = 0;
    int count_ = 0;
    bool searching_ = false;
    bool listed_ = false;  // a search has ended and its coverings are kept
    bool allKept_ = true;  // the coverings kept are all the search found
    bool distinct_ = false;  // the coverings to step through are the distinct ones
};

}  // namespace tessalune
