#pragma once

// The count of a board's distinct coverings (those that differ by more than
// a symmetry of the board), or their list, made on threads of its own so
// that the window stays responsive; the result comes back as a signal in
// the counter's own thread. A count or list whose result is no longer
// wanted is asked to stop and ends unseen soon after; the destructor stops
// every one still running and waits for it.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <thread>

#include "catalogue/board_definition.h"
#include "kept_coverings.h"
#include "search/progress.h"

namespace tessalune {

class DistinctCounter : public QObject {
    Q_OBJECT

public:
    explicit DistinctCounter(QObject* parent = nullptr);
    ~DistinctCounter() override;
    DistinctCounter(const DistinctCounter&) = delete;
    DistinctCounter& operator=(const DistinctCounter&) = delete;

    // Starts a count of the board; the result of any count under way is
    // dropped. A count that cannot be started reports Failed at once.
    void Start(const BoardDefinition& board);
    // Lists the board's distinct coverings, each the least of its images as
    // "list --distinct" gives them, at most KeptCoverings::MostKept, on one
    // thread; the result of any count or list under way is dropped.
    void StartList(const BoardDefinition& board);
    // Drops the result of the count under way, if there is one, and stops it.
    void Drop();
    // A count whose result is still wanted is running.
    bool Counting() const { return counting_; }
    // How much of that count or list is done, 0 to 1.
    double Share() const;
    // Any count is running, wanted or not.
    bool Busy() const { return !workers_.empty(); }

signals:
    void Counted(qint64 distinct);
    void Listed(std::shared_ptr<const tessalune::KeptCoverings> distinct);
    void Failed(const QString& problem);

private:
    struct Worker {
        std::uint64_t Serial = 0;
        std::shared_ptr<ProgressGauge> Gauge;  // asks it to stop
        std::thread Thread;
    };
    struct Result {
        qint64 Distinct = 0;
        std::shared_ptr<const KeptCoverings> List;  // of a list
        QString Problem;
    };

    // Runs the work on a thread of its own, after stopping those whose
    // result is no longer wanted.
    void Run(std::function<Result(ProgressGauge*)> work);
    void StopUnwanted();
    // In the counter's thread, once the worker of that serial is done.
    void Finished(std::uint64_t serial, const Result& result);

    std::list<Worker> workers_;
    std::uint64_t started_ = 0;  // the serial of the last count started
    std::uint64_t wanted_ = 0;   // the serial whose result is wanted; 0: none
    bool counting_ = false;
};

}  // namespace tessalune
