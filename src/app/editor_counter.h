#pragma once

// The count of the board in the editor as it is drawn: its coverings and its
// distinct coverings, counted on a thread of its own so that the editor is
// never held up. A new board stops the count under way (at its next test of
// the request, near the root of its search) and its result is dropped; the
// destructor stops every count and waits for it. A count that takes longer
// than a time limit is stopped and gives the board's estimate
// (count_estimate.h) instead: the estimate alone cannot tell, as it leaves
// out the states a count keeps, and errs high by far on some boards.

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <thread>

#include "catalogue/board_definition.h"
#include "search/progress.h"

namespace tessalune {

class EditorCounter : public QObject {
    Q_OBJECT

public:
    // How long a count may take while the board is drawn, and how long the
    // estimate that then stands for it.
    static constexpr std::chrono::milliseconds MostCountTime{30'000};
    static constexpr std::chrono::milliseconds EstimateBudget{250};

    explicit EditorCounter(QObject* parent = nullptr, std::chrono::milliseconds mostCountTime = MostCountTime);
    ~EditorCounter() override;
    EditorCounter(const EditorCounter&) = delete;
    EditorCounter& operator=(const EditorCounter&) = delete;

    // Stops the count under way, if any, and starts one of the board.
    void Start(const BoardDefinition& board);
    // Stops the count under way: no result comes of it.
    void Stop();
    // A count whose result is wanted is running.
    bool Counting() const { return wanted_ != nullptr; }
    // How much of that count is done, 0 to 1.
    double Share() const;
    // Any count is running, wanted or not.
    bool Busy() const { return !runs_.empty(); }
    // The counts that were stopped before their end, since this was made.
    int StoppedCounts() const { return stoppedCounts_; }

signals:
    void Counted(qint64 coverings, qint64 distinct);
    void Failed(const QString& problem);

private:
    struct Run {
        ProgressGauge Coverings;  // the count of coverings, then
        ProgressGauge Distinct;   // that of distinct ones
        std::thread Thread;
        std::uint64_t Serial = 0;
        std::atomic<bool> TimedOut{false};  // stopped at the time limit
        void RequestStop() {
            Coverings.RequestStop();
            Distinct.RequestStop();
        }
    };

    // In this object's thread, once the run is done.
    void Finished(Run* run, qint64 coverings, qint64 distinct, const QString& problem);

    std::chrono::milliseconds mostCountTime_;
    std::uint64_t runsStarted_ = 0;
    std::list<std::unique_ptr<Run>> runs_;
    Run* wanted_ = nullptr;
    int stoppedCounts_ = 0;
};

}  // namespace tessalune
