#include "search/board_counts.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "catalogue/board_definition.h"
#include "catalogue/index_at.h"
#include "search/count_plan.h"
#include "search/counting_observer.h"
#include "search/threads/shared_search.h"
#include "search/count_overflow.h"
#include "search/threads/worker_threads.h"

namespace tessalune {

namespace {

// The plan, or the reason the board cannot be searched or counted.
CountPlan PlanOrFailure(const CountJob& job, int threads, std::exception_ptr& failure, ProgressGauge* gauge) {
    try {
        return PlanCount(*job.Board, job.Distinct, threads, gauge);
    } catch (const std::length_error&) {
        failure = std::current_exception();
    } catch (const CountOverflow&) {
        failure = std::current_exception();
    }
    return {};
}

void CountOneAfterAnother(const std::vector<CountJob>& jobs, CountListener& listener) {
    const auto nodes = std::make_unique<SearchWork>();
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const int job = static_cast<int>(j);
        listener.Started(job);
        ProgressGauge* gauge = listener.Gauge(job);
        std::exception_ptr failure;
        const CountPlan plan = PlanOrFailure(jobs[j], 1, failure, gauge);
        std::int64_t coverings = plan.Counted;
        if (plan.Tables) {
            std::optional<LeastImageTest> leastImage;
            CountingObserver observer = CountingObserverOf(plan, nodes->Path, leastImage, gauge);
            RunSearch(*plan.Tables, nodes->Path, nodes->DeadEndCache, observer);
            // With 5 found, a multiplier of 2 and 3 counted by the plan, the job reports 3 + 5 * 2
            // = 13.
            coverings += observer.Coverings() * plan.Multiplier;
        }
        if (gauge != nullptr) gauge->Set(1.0);
        if (!listener.Counted(job, coverings, failure)) return;
    }
}

// The jobs as the shared search takes them (see SearchJobsSharingWork).
class SharedCounts {
public:
    SharedCounts(const std::vector<CountJob>& jobs, int workers, CountListener& listener)
        : jobs_(jobs),
          listener_(listener),
          plans_(jobs.size()),
          failures_(jobs.size()),
          gauges_(jobs.size(), nullptr),
          found_(std::make_unique<std::atomic<std::int64_t>[]>(jobs.size())),
          leastImages_(static_cast<std::size_t>(workers)),
          workers_(workers) {}

    int Count() const { return static_cast<int>(jobs_.size()); }

    const SearchTables* Start(int job, int helpers) {
        const std::size_t j = At(job);
        // A board searched as piece kinds is counted whole while planning,
        // on threads of its own: one such count at a time, on every worker,
        // so that a second one beside it (its distinct coverings, say) does
        // not double the memory that a count takes. The other workers wait
        // here.
        const bool countedNow = SearchedAsPieceKinds(*jobs_[j].Board);
        std::unique_lock<std::mutex> oneCountNow;
        if (countedNow) oneCountNow = std::unique_lock(countedNowMutex_);
        {
            const std::lock_guard lock(listenerMutex_);
            if (stopped_) return nullptr;
            listener_.Started(job);
            gauges_[j] = listener_.Gauge(job);
        }
        plans_[j] = PlanOrFailure(jobs_[j], countedNow ? workers_ : helpers + 1, failures_[j], gauges_[j]);
        return plans_[j].Tables.get();
    }

    ProgressGauge* Gauge(int job) const { return gauges_[At(job)]; }

    CountingObserver Observer(int job, int thread, const SearchPath& path) {
        return CountingObserverOf(plans_[At(job)], path, leastImages_[At(thread)], nullptr);
    }

    void UnitDone(int job, int, const CountingObserver& observer) {
        // Relaxed order is enough for the sum itself; that JobDone reads it after the last
        // addition has to come from the shared search.
        found_[At(job)].fetch_add(observer.Coverings(), std::memory_order_relaxed);
    }

    bool JobDone(int job) {
        const std::size_t j = At(job);
        const std::int64_t coverings =
            found_[j].load(std::memory_order_relaxed) * plans_[j].Multiplier + plans_[j].Counted;
        // Must follow the sum, which reads the plan; dropping it before the lock keeps other
        // threads from waiting on that.
        plans_[j] = {};
        const std::lock_guard lock(listenerMutex_);
        // Another job may have been done while the listener said stop.
        if (stopped_) return false;
        if (gauges_[j] != nullptr) gauges_[j]->Set(1.0);
        stopped_ = !listener_.Counted(job, coverings, failures_[j]);
        return !stopped_;
    }

private:
    const std::vector<CountJob>& jobs_;
    CountListener& listener_;
    std::mutex listenerMutex_;
    bool stopped_ = false;
    // Each job's entries are written by the thread that starts it, before
    // any other thread takes part in the job.
    std::vector<CountPlan> plans_;
    std::vector<std::exception_ptr> failures_;
    std::vector<ProgressGauge*> gauges_;
    std::unique_ptr<std::atomic<std::int64_t>[]> found_;
    std::vector<std::optional<LeastImageTest>> leastImages_;  // each thread's
    int workers_;
    std::mutex countedNowMutex_;
};

}  // namespace

void CountJobs(const std::vector<CountJob>& jobs, int threads, CountListener& listener) {
    // Zero or a negative number of threads becomes 1, which takes the path without sharing.
    const int workers = std::clamp(threads, 1, MaxCountThreads);
    if (workers == 1) {
        CountOneAfterAnother(jobs, listener);
        return;
    }
    SharedCounts counts(jobs, workers, listener);
    SearchJobsSharingWork(counts, workers);
}

}  // namespace tessalune
