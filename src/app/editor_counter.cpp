#include "editor_counter.h"

#include <QTimer>
#include <algorithm>
#include <exception>
#include <system_error>

#include "search/count_estimate.h"
#include "search/coverings.h"

namespace tessalune {

EditorCounter::EditorCounter(QObject* parent, std::chrono::milliseconds mostCountTime)
    : QObject(parent), mostCountTime_(mostCountTime) {}

EditorCounter::~EditorCounter() {
    // The results the runs post on their way out are dropped with this object.
    for (const std::unique_ptr<Run>& run : runs_) {
        run->RequestStop();
        // The thread uses both this object and its run, so it must have ended before either is
        // freed.
        run->Thread.join();
    }
}

void EditorCounter::Start(const BoardDefinition& board) {
    Stop();
    auto run = std::make_unique<Run>();
    run->Serial = ++runsStarted_;
    Run* started = run.get();
    // One thread: the editor's boards count in a moment, and the main
    // window's search keeps the other processors.
    auto count = [this, started, board] {
        qint64 coverings = 0;
        qint64 distinct = 0;
        QString problem;
        try {
            coverings = CountCoverings(board, 1, &started->Coverings);
            if (!started->Coverings.StopRequested()) distinct = CountDistinctCoverings(board, 1, &started->Distinct);
            if (started->TimedOut.load())
                problem = QStringLiteral("too large to count while drawing: %1")
                              .arg(QString::fromStdString(EstimateText(EstimateCount(board, true, EstimateBudget))));
        } catch (const std::exception& error) {
            problem = QString::fromUtf8(error.what());
        }
        QMetaObject::invokeMethod(
            this, [this, started, coverings, distinct, problem] { Finished(started, coverings, distinct, problem); },
            Qt::QueuedConnection);
    };
    try {
        run->Thread = std::thread(std::move(count));
    } catch (const std::system_error& error) {
        emit Failed(QString::fromUtf8(error.what()));
        return;
    }
    runs_.push_back(std::move(run));
    wanted_ = started;
    // By its number: another run may take the place of one that ended.
    QTimer::singleShot(mostCountTime_, this, [this, serial = started->Serial] {
        if (wanted_ == nullptr || wanted_->Serial != serial) return;
        wanted_->TimedOut.store(true);
        wanted_->RequestStop();
    });
}

void EditorCounter::Stop() {
    if (wanted_ == nullptr) return;
    wanted_->RequestStop();
    wanted_ = nullptr;
}

double EditorCounter::Share() const {
    if (wanted_ == nullptr) return 0.0;
    // Each count makes up half: with the first done and the second at 0.2, the share is 0.6.
    return (wanted_->Coverings.Share() + wanted_->Distinct.Share()) / 2.0;
}

void EditorCounter::Finished(Run* run, qint64 coverings, qint64 distinct, const QString& problem) {
    const auto found = std::find_if(runs_.begin(), runs_.end(),
                                    [run](const std::unique_ptr<Run>& r) { return r.get() == run; });
    if (found == runs_.end()) return;
    const bool stopped = run->Distinct.StopRequested() && !run->TimedOut.load();
    (*found)->Thread.join();  // it has posted its result; it ends at once
    runs_.erase(found);
    if (stopped) ++stoppedCounts_;
    if (run != wanted_) return;
    wanted_ = nullptr;
    if (problem.isEmpty())
        emit Counted(coverings, distinct);
    else
        emit Failed(problem);
}

}  // namespace tessalune
