#include "search/threads/ordered_on_threads.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "search/collecting_observer.h"
#include "search/threads/task_split.h"

namespace tessalune {

namespace {

// Tasks for each thread: the subtrees get small enough that the coverings
// come out steadily.
constexpr int TasksPerThread = 2000;
// How far the threads may search ahead of the coverings passed on, in
// tasks: this bounds the coverings kept waiting.
constexpr std::size_t TasksAhead = 4096;

class OrderedSearch {
public:
    OrderedSearch(const SearchTables& tables, std::vector<SearchTask> tasks, int threads)
        : tables_(tables), tasks_(std::move(tasks)), results_(tasks_.size()), threads_(threads) {}

    // Searches tasks until there are none left or the search is stopped.
    void Work() {
        Searcher searcher(*this, threads_);
        for (;;) {
            std::size_t task = 0;
            {
                std::unique_lock lock(mutex_);
                taskWanted_.wait(lock, [&] { return stopped_ || next_ >= tasks_.size() || MayClaim(); });
                if (stopped_ || next_ >= tasks_.size()) return;
                task = next_++;
            }
            searcher.Search(task);
        }
    }

    // Passes the coverings on in order, from the calling thread, which
    // searches tasks itself while the next one's coverings are not ready.
    std::int64_t PassOn(const std::function<bool(const Covering&)>& found, ProgressGauge* gauge) {
        Searcher searcher(*this, threads_);
        std::int64_t passed = 0;
        for (std::size_t task = 0; task < tasks_.size(); ++task) {
            std::vector<Covering> coverings;
            for (;;) {
                std::unique_lock lock(mutex_);
                if (results_[task].Done) {
                    coverings.swap(results_[task].Coverings);
                    passed_ = task + 1;
                    break;
                }
                if (next_ < tasks_.size() && MayClaim()) {
                    const std::size_t mine = next_++;
                    lock.unlock();
                    searcher.Search(mine);
                    continue;
                }
                taskDone_.wait(lock, [&] { return results_[task].Done; });
            }
            // One more task within reach: for one waiting thread.
            taskWanted_.notify_one();
            if (gauge != nullptr) gauge->Raise(tasks_[task].ShareBefore);
            for (const Covering& covering : coverings) {
                ++passed;
                if (!found(covering)) return passed;
            }
        }
        if (gauge != nullptr) gauge->Set(1.0);
        return passed;
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        taskWanted_.notify_all();
    }

private:
    // One thread's nodes and its coverings of the task it searches.
    class Searcher {
    public:
        Searcher(OrderedSearch& search, int threads) : search_(search), nodes_(std::make_unique<SearchWork>(threads)) {}

        void Search(std::size_t task) {
            found_.clear();
            auto keep = [this](const Covering& covering) {
                found_.push_back(covering);
                return !search_.stopped_.load(std::memory_order_relaxed);
            };
            CollectingObserver observer(search_.tables_, nodes_->Path, keep, nullptr);
            RunTask(search_.tables_, search_.tasks_[task], nodes_->Path, nodes_->DeadEndCache, observer);
            {
                std::lock_guard lock(search_.mutex_);
                search_.results_[task].Coverings = found_;
                search_.results_[task].Done = true;
            }
            search_.taskDone_.notify_one();  // only the calling thread waits for tasks done
        }

    private:
        OrderedSearch& search_;
        std::unique_ptr<SearchWork> nodes_;
        std::vector<Covering> found_;
    };

    // Whether the next task lies within reach of the coverings passed on.
    bool MayClaim() const { return next_ < passed_ + TasksAhead; }

    struct Result {
        std::vector<Covering> Coverings;
        bool Done = false;
    };

    const SearchTables& tables_;
    const std::vector<SearchTask> tasks_;
    std::vector<Result> results_;
    std::mutex mutex_;
    std::condition_variable taskWanted_;
    std::condition_variable taskDone_;
    const int threads_;
    std::size_t next_ = 0;    // the next task to search
    std::size_t passed_ = 0;  // the tasks whose coverings have been passed on
    std::atomic<bool> stopped_{false};
};

}  // namespace

std::int64_t ForEachCoveringOnThreads(const SearchTables& tables, int threads,
                                      const std::function<bool(const Covering&)>& found, ProgressGauge* gauge) {
    OrderedSearch search(tables, SplitIntoTasks(tables, TasksPerThread * std::max(threads, 1)), threads);
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) {
        try {
            pool.emplace_back([&search] { search.Work(); });
        } catch (const std::system_error&) {
            break;  // the calling thread searches what the others do not
        }
    }
    std::int64_t passed = 0;
    try {
        passed = search.PassOn(found, gauge);
    } catch (...) {
        search.Stop();
        for (std::thread& t : pool) t.join();
        throw;
    }
    search.Stop();
    for (std::thread& t : pool) t.join();
    return passed;
}

}  // namespace tessalune
