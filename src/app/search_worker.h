#pragma once

// Runs the window's searches on a thread of their own. The search session
// lives here; its thread leaves what the search has to say in a report, and
// the window takes the report when the Reported signal reaches it. At most
// one signal is on its way at a time: a search that finds coverings faster
// than the window takes them never floods the window's queue, the report
// gathers them meanwhile.
//
// At each covering the search goes on, or, when it pauses at coverings,
// waits until the window calls Continue or RequestStop.
//
// A board of the twelve hexiamonds is searched by a SearchSession, whose
// state the reports carry; a board of piece kinds by dancing links, whose
// reports carry the count and the coverings' placement options.

#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/board_definition.h"
#include "picture/board_picture.h"
#include "search/covering.h"
#include "search/exact_cover/kind_coverings.h"
#include "search/progress.h"
#include "session/search_session.h"
#include "session/search_state.h"

namespace tessalune {

struct SearchReport {
    // The search's state and progress as of its latest report; once it is
    // over, where it ended. A board of piece kinds has only the count here.
    SearchState State;
    double Progress = 0.0;
    // The coverings found since the report was last taken, in order; of a
    // board of piece kinds, their options one covering after another,
    // PiecesPerCovering each.
    std::vector<Covering> Coverings;
    std::vector<std::int32_t> KindCoverings;
    std::size_t PiecesPerCovering = 0;
    // The search waits at the last of them.
    bool Paused = false;
    // The search is over, and its thread done.
    bool Ended = false;
    // The error that ended it, if one did.
    std::string Error;
};

class SearchWorker : public QObject {
    Q_OBJECT

public:
    // How long the search goes between two reports of its state, at least:
    // a screen shows no more pictures than that.
    static constexpr std::chrono::milliseconds ReportInterval{16};

    explicit SearchWorker(QObject* parent = nullptr);
    // Stops the search under way and waits for its thread.
    ~SearchWorker() override;
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    // Sets the board up and starts its search; only while no search runs.
    // A board the search cannot take throws std::length_error, and nothing
    // starts. A board of piece kinds is searched in the order given; any
    // other in board order.
    void Start(const BoardDefinition& board, bool pauseAtCoverings, CoveringOrder order = {});
    // From the next covering on.
    void SetPauseAtCoverings(bool pause) { pauseAtCoverings_.store(pause, std::memory_order_relaxed); }
    // A search that waits at a covering goes on.
    void Continue();
    // The search ends at its next test of the request; one that waits at a
    // covering ends at once.
    void RequestStop();
    // A stop was requested, or the search ran to its end.
    bool StopRequested() const;
    // How much of the search under way is done, 0 to 1, read at any time:
    // a board of piece kinds reports it only with its coverings.
    double LiveProgress() const;

    // A search has started and its end has not been taken yet.
    bool Running() const { return running_; }
    // The board of the last search started, and its picture as it was set
    // up: every cell free.
    const BoardDefinition& Board() const { return board_; }
    const BoardPicture& SetUpPicture() const { return setUpPicture_; }
    // What the search reported since the last time; the report that says it
    // ended also ends Running.
    SearchReport TakeReport();

signals:
    // There is a report to take.
    void Reported();

private:
    class Reporter;

    // In the search's thread.
    void RunSearch();
    void RunKindSearch();
    // Sends the signal unless one is on its way already; mutex_ held.
    void Notify();
    void Join();

    SearchSession session_;
    // The share of a search of piece kinds, and its stop request.
    std::unique_ptr<ProgressGauge> kindGauge_;
    BoardDefinition board_;
    CoveringOrder order_;
    BoardPicture setUpPicture_;
    std::thread thread_;
    bool running_ = false;
    std::atomic<bool> pauseAtCoverings_ = false;

    std::mutex mutex_;
    std::condition_variable resumed_;
    SearchReport report_;     // guarded by mutex_
    bool signalOnWay_ = false;  // guarded by mutex_
    bool waiting_ = false;      // the search waits at a covering; guarded by mutex_
};

}  // namespace tessalune
