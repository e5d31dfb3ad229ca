#include "distinct_counter.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "search/coverings.h"
#include "search/distinct_coverings.h"

namespace tessalune {

DistinctCounter::DistinctCounter(QObject* parent) : QObject(parent) {}

DistinctCounter::~DistinctCounter() {
    // The results the workers post on their way out are dropped with this object.
    wanted_ = 0;
    // Serials start at 1, so with wanted_ at 0 no worker matches and every one is asked to stop;
    // the joins must follow, since the workers still use this object.
    StopUnwanted();
    for (Worker& worker : workers_) worker.Thread.join();
}

void DistinctCounter::Drop() {
    wanted_ = 0;
    counting_ = false;
    StopUnwanted();
}

double DistinctCounter::Share() const {
    const auto worker =
        std::find_if(workers_.begin(), workers_.end(), [&](const Worker& w) { return w.Serial == wanted_; });
    return worker == workers_.end() ? 0.0 : worker->Gauge->Share();
}

void DistinctCounter::StopUnwanted() {
    for (Worker& worker : workers_)
        if (worker.Serial != wanted_) worker.Gauge->RequestStop();
}

void DistinctCounter::Start(const BoardDefinition& board) {
    // One processor is left to the window, so that a search started
    // meanwhile keeps its speed.
    const int threads = std::max(1, DefaultThreadCount() - 1);
    Run([threads, board](ProgressGauge* gauge) {
        return Result{CountDistinctCoverings(board, threads, gauge), nullptr, {}};
    });
}

void DistinctCounter::StartList(const BoardDefinition& board) {
    Run([board](ProgressGauge* gauge) {
        auto list = std::make_shared<KeptCoverings>();
        // A board of the twelve hexiamonds lists the coverings of every
        // orientation, whatever its syms.
        BoardDefinition every = AsHexiamondBoard(board).value_or(board);
        every.Syms = 0;
        list->Restart(SearchedAsPieceKinds(board) ? board : every);
        ForEachDistinctListedCovering(
            board,
            {[&](const BoardDefinition&, const Covering& covering) { return list->Add(covering); },
             [&](const PlacementOptions&, std::span<const std::int32_t> covering) { return list->AddOptions(covering); }},
            gauge);
        return Result{list->Size(), std::move(list), {}};
    });
}

void DistinctCounter::Run(std::function<Result(ProgressGauge*)> work) {
    const std::uint64_t serial = ++started_;
    wanted_ = serial;
    counting_ = true;
    // The new worker is not in the list yet, so this reaches the older ones only.
    StopUnwanted();
    auto gauge = std::make_shared<ProgressGauge>();
    auto run = [this, serial, gauge, work = std::move(work)] {
        Result result;
        // An exception leaving a thread's function would end the program, so it travels back as
        // the result's Problem.
        try {
            result = work(gauge.get());
        } catch (const std::exception& error) {
            result.Problem = QString::fromUtf8(error.what());
        }
        QMetaObject::invokeMethod(
            this, [this, serial, result] { Finished(serial, result); }, Qt::QueuedConnection);
    };
    try {
        workers_.push_back({serial, gauge, std::thread(std::move(run))});
    } catch (const std::system_error& error) {
        // The thread's constructor threw before the list grew, so no worker is left to join and
        // only the state is reset.
        wanted_ = 0;
        counting_ = false;
        emit Failed(QString::fromUtf8(error.what()));
    }
}

void DistinctCounter::Finished(std::uint64_t serial, const Result& result) {
    const auto worker =
        std::find_if(workers_.begin(), workers_.end(), [&](const Worker& w) { return w.Serial == serial; });
    if (worker != workers_.end()) {
        worker->Thread.join();  // it has posted its result; it ends at once
        workers_.erase(worker);
    }
    if (serial != wanted_) return;
    // The state is settled before the signal, so a slot that starts another count is not
    // overwritten on return.
    wanted_ = 0;
    counting_ = false;
    if (!result.Problem.isEmpty())
        emit Failed(result.Problem);
    else if (result.List)
        emit Listed(result.List);
    else
        emit Counted(result.Distinct);
}

}  // namespace tessalune
