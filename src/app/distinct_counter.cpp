#include "distinct_counter.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "search/coverings.h"

namespace tessalune {

DistinctCounter::DistinctCounter(QObject* parent) : QObject(parent) {}

DistinctCounter::~DistinctCounter() {
    // The results the workers post on their way out are dropped with this object.
    for (Worker& worker : workers_) worker.Thread.join();
}

void DistinctCounter::Start(const BoardDefinition& board) {
    const std::uint64_t serial = ++started_;
    wanted_ = serial;
    counting_ = true;
    // One processor is left to the window, so that a search started
    // meanwhile keeps its speed.
    const int threads = std::max(1, DefaultThreadCount() - 1);
    auto count = [this, serial, threads, board] {
        qint64 distinct = 0;
        QString problem;
        try {
            distinct = CountDistinctCoverings(board, threads);
        } catch (const std::exception& error) {
            problem = QString::fromUtf8(error.what());
        }
        QMetaObject::invokeMethod(
            this, [this, serial, distinct, problem] { Finished(serial, distinct, problem); }, Qt::QueuedConnection);
    };
    try {
        workers_.push_back({serial, std::thread(std::move(count))});
    } catch (const std::system_error& error) {
        wanted_ = 0;
        counting_ = false;
        emit Failed(QString::fromUtf8(error.what()));
    }
}

void DistinctCounter::Finished(std::uint64_t serial, qint64 distinct, const QString& problem) {
    const auto worker =
        std::find_if(workers_.begin(), workers_.end(), [&](const Worker& w) { return w.Serial == serial; });
    if (worker != workers_.end()) {
        worker->Thread.join();  // it has posted its result; it ends at once
        workers_.erase(worker);
    }
    if (serial != wanted_) return;
    wanted_ = 0;
    counting_ = false;
    if (problem.isEmpty())
        emit Counted(distinct);
    else
        emit Failed(problem);
}

}  // namespace tessalune
