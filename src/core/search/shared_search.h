#pragma once

// A search whose coverings may come in any order (a count, coverings to be
// sorted afterwards) on several threads that share out the work as in
// work_sharing.h.

#include <exception>
#include <memory>
#include <mutex>
#include <optional>

#include "search/dead_ends.h"
#include "search/progress.h"
#include "search/search_engine.h"
#include "search/work_sharing.h"
#include "search/worker_threads.h"

namespace tessalune {

// What one thread's search tells its own observer of coverings (Inner: its
// Covering and CoveringAtRoot as a SearchObserver has them), with the work
// handed over to waiting threads and the gauge kept at the share done.
template <class Inner>
class SharingObserver {
public:
    SharingObserver(Inner& inner, const SearchPath& path, WorkPool& pool, int thread, ProgressGauge* gauge)
        : inner_(inner), path_(path), pool_(pool), thread_(thread), gauge_(gauge) {}

    void Start(const WorkUnit& unit) { progress_.Start(unit); }
    // The unit is done: all of it up to where the thread handed over the rest.
    void Finish() {
        finished_ += progress_.End() - progress_.Begin();
        ShowDone(finished_);
    }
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
        if (gauge_ != nullptr && depth < progress_.Root() + ProgressGauge::Depth)
            ShowDone(finished_ + progress_.Before(path_, depth, path_[static_cast<std::size_t>(depth + 1)].Via + 1) -
                     progress_.Begin());
        return false;
    }
    static void Exhausted() {}

    bool WorkWanted() const { return pool_.Wanted(); }
    void HandOver(int depth, std::uint64_t vias) { pool_.Offer(progress_.HandOver(path_, depth, vias)); }

private:
    void ShowDone(double share) {
        if (gauge_ == nullptr) return;
        pool_.SetDone(thread_, share);
        gauge_->Raise(pool_.Done());
    }

    Inner& inner_;
    const SearchPath& path_;
    WorkPool& pool_;
    int thread_;
    ProgressGauge* gauge_;
    UnitProgress progress_;
    double finished_ = 0.0;
    bool innerEnded_ = false;
};

// Searches the tables on the given number of threads, which share out the
// work: makeInner(thread, path) makes each thread's observer of coverings
// (reading the placements from the thread's path), and finished(thread,
// inner) gets it back when the search is over. When an inner observer ends
// the search, or a thread's search throws, the other threads leave theirs at
// the next node; the first exception is thrown again from here.
template <class MakeInner, class Finished>
void SearchSharingWork(const SearchTables& tables, int workers, ProgressGauge* gauge, MakeInner makeInner,
                       Finished finished) {
    struct Nodes {
        explicit Nodes(int threads) : DeadEndCache(threads) {}
        SearchPath Path{};
        DeadEnds DeadEndCache;
    };
    WorkPool pool(workers);
    std::mutex failureMutex;
    std::exception_ptr failure;
    RunOnWorkers(workers, [&](int thread) {
        try {
            if (thread != 0) pool.Join();
            const auto nodes = std::make_unique<Nodes>(workers);
            auto inner = makeInner(thread, nodes->Path);
            SharingObserver observer(inner, nodes->Path, pool, thread, gauge);
            for (std::optional<WorkUnit> unit = thread == 0 ? WholeSearch() : pool.Take(); unit; unit = pool.Take()) {
                observer.Start(*unit);
                if (unit->Whole)
                    RunSearch(tables, nodes->Path, nodes->DeadEndCache, observer);
                else
                    RunSearchBelow(tables, nodes->Path, SetPathOfUnit(*unit, nodes->Path), nodes->DeadEndCache,
                                   observer, unit->RootVias);
                observer.Finish();
                if (observer.InnerEnded()) pool.Stop();
            }
            finished(thread, inner);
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

}  // namespace tessalune
