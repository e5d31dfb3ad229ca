#pragma once

// A search whose coverings may come in any order (a count, coverings to be
// sorted afterwards) on several threads that share out the work as in
// work_sharing.h.

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "search/bitboard/dead_ends.h"
#include "search/bitboard/search_engine.h"
#include "search/progress.h"
#include "search/threads/work_sharing.h"
#include "search/threads/worker_threads.h"

namespace tessalune {

// What one thread's search of a unit tells its own observer of coverings
// (Inner: its Covering and CoveringAtRoot as a SearchObserver has them), with
// the work handed over to waiting threads and the gauge kept at the share of
// the job done.
template <class Inner>
class SharingObserver {
public:
    SharingObserver(Inner& inner, const SearchPath& path, WorkPool& pool, int thread, ProgressGauge* gauge,
                    const WorkUnit& unit)
        : inner_(inner), path_(path), pool_(pool), thread_(thread), gauge_(gauge) {
        progress_.Start(unit);
    }

    // The size of the unit: all of it up to where the thread handed over the
    // rest.
    double Size() const { return progress_.End() - progress_.Begin(); }
    // The inner observer ended the search.
    bool InnerEnded() const { return innerEnded_; }

    static bool Descends(int) { return true; }
    bool Placed(int, int, int) const { return pool_.Stopped(); }
    bool Covering(int depth, int anchor, int via) {
        innerEnded_ = inner_.Covering(depth, anchor, via);
        return innerEnded_;
    }
    bool CoveringAtRoot() {
        innerEnded_ = inner_.CoveringAtRoot();
        return innerEnded_;
    }
    bool Removed(int depth) {
        if (gauge_ != nullptr && depth < progress_.Root() + ProgressGauge::Depth) [[unlikely]]
            RaiseGauge(depth);
        return false;
    }
    static void Exhausted() {}

    bool WorkWanted() const { return pool_.Wanted(); }
    void HandOver(int depth, std::uint64_t vias) { pool_.Offer(progress_.HandOver(path_, depth, vias)); }

private:
    // Out of the search's loop, which would otherwise keep less in registers
    // for a step it seldom takes.
    [[gnu::noinline]] void RaiseGauge(int depth) {
        pool_.SetDone(thread_, progress_.Job(),
                      progress_.Before(path_, depth, path_[static_cast<std::size_t>(depth + 1)].Via + 1) -
                          progress_.Begin());
        gauge_->Raise(pool_.Done(progress_.Job()));
    }

    Inner& inner_;
    const SearchPath& path_;
    WorkPool& pool_;
    int thread_;
    ProgressGauge* gauge_;
    UnitProgress progress_;
    bool innerEnded_ = false;
};

// Searches of several jobs on threads that share them out as in
// work_sharing.h. Jobs, for the jobs 0 to Count() - 1, called on any thread:
// - Start(job, helpers) gives the tables of the job's search (kept until
//   after JobDone), or none for a job with nothing to search; it may use
//   helpers more threads to prepare them. Called once, before the rest.
// - Gauge(job) is the job's gauge, or none.
// - Observer(job, thread, path) makes an observer of coverings for one unit
//   of the job on the thread (reading the placements from the thread's path),
//   and UnitDone(job, thread, observer) gets it back when the unit is done.
// - JobDone(job), once when all of the job is done; false ends the searches.
// When an observer of coverings ends its search, or a thread's work throws,
// the other threads leave theirs at the next node and no job is done after
// that; the first exception is thrown again from here.
template <class Jobs>
void SearchJobsSharingWork(Jobs& jobs, int workers) {
    WorkPool pool(workers, jobs.Count());
    std::vector<const SearchTables*> tables(static_cast<std::size_t>(jobs.Count()), nullptr);
    std::mutex failureMutex;
    std::exception_ptr failure;
    RunOnWorkers(workers, [&](int thread) {
        try {
            if (thread != 0) pool.Join();
            const auto nodes = std::make_unique<SearchWork>(workers);
            int cached = -1;  // the job whose dead ends the cache holds
            for (std::optional<WorkUnit> unit = pool.Take(); unit; unit = pool.Take()) {
                const int job = unit->Job;
                const SearchTables*& jobTables = tables[static_cast<std::size_t>(job)];
                // Set before any unit of the job is offered, under the pool's lock.
                if (unit->Whole) jobTables = jobs.Start(job, pool.IdleThreads());
                double size = 1.0;
                bool ended = false;
                if (jobTables != nullptr) {
                    auto inner = jobs.Observer(job, thread, nodes->Path);
                    SharingObserver observer(inner, nodes->Path, pool, thread, jobs.Gauge(job), *unit);
                    if (unit->Whole) {
                        RunSearch(*jobTables, nodes->Path, nodes->DeadEndCache, observer);
                    } else {
                        if (cached != job) nodes->DeadEndCache.Clear();
                        RunSearchBelow(*jobTables, nodes->Path, SetPathOfUnit(*unit, nodes->Path),
                                       nodes->DeadEndCache, observer, unit->RootVias);
                    }
                    cached = job;
                    size = observer.Size();
                    ended = observer.InnerEnded();
                    jobs.UnitDone(job, thread, inner);
                }
                if (ended) pool.Stop();
                if (pool.Finish(thread, job, size) && !jobs.JobDone(job)) pool.Stop();
            }
        } catch (...) {
            {
                const std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
            pool.Stop();
        }
    });
    if (failure) std::rethrow_exception(failure);
}

// One search of the tables on the given number of threads:
// makeInner(thread, path) makes an observer of coverings for each unit, as
// Observer does above, and unitDone(thread, inner) gets it back.
template <class MakeInner, class AfterUnit>
void SearchSharingWork(const SearchTables& tables, int workers, ProgressGauge* gauge, MakeInner makeInner,
                       AfterUnit unitDone) {
    using Inner = std::invoke_result_t<MakeInner&, int, const SearchPath&>;
    struct OneJob {
        const SearchTables& Tables;
        ProgressGauge* JobGauge;
        MakeInner& Make;
        AfterUnit& Done;
        static int Count() { return 1; }
        const SearchTables* Start(int, int) const { return &Tables; }
        ProgressGauge* Gauge(int) const { return JobGauge; }
        Inner Observer(int, int thread, const SearchPath& path) { return Make(thread, path); }
        void UnitDone(int, int thread, Inner& inner) { Done(thread, inner); }
        static bool JobDone(int) { return true; }
    } jobs{tables, gauge, makeInner, unitDone};
    SearchJobsSharingWork(jobs, workers);
}

}  // namespace tessalune
