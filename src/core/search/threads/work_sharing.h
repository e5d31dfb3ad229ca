#pragma once

// Threads that share one search by handing each other parts of it: a thread
// with nothing to do waits, and a busy thread that sees it waiting hands over
// the later half of what it has still to try on the shallowest node that has
// something (see HandOver in search_engine.h). Each thread so searches a few
// long runs of neighbouring subtrees, which its own dead-end cache serves
// well, and no thread idles while another has work that can be split.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "search/bitboard/node_on_path.h"
#include "search/bitboard/search_engine.h"

namespace tessalune {

// A part of a job's search: the placements RootVias on the node, or the
// whole search. Begin and Size place it in the whole search as a share of it
// (each node's placements taken as equal shares of the node's share), for
// progress.
struct WorkUnit {
    int Job = 0;
    bool Whole = false;
    NodeOnPath Node;
    std::uint64_t RootVias = 0;
    double Begin = 0.0;
    double Size = 1.0;
};

// The whole search of a job, for the thread that takes it first.
WorkUnit WholeSearch(int job = 0);

// Sets the path as the search has it at the unit's node (not for the whole
// search). Returns the node's depth.
int SetPathOfUnit(const WorkUnit& unit, SearchPath& path);

// Where a thread is in its unit, as a share of the whole search; and the
// unit cut short where the thread hands over the rest of it.
class UnitProgress {
public:
    void Start(const WorkUnit& unit);
    // The share of the whole search before the placement via on the node at
    // depth of the path, the nodes above it on their current placements.
    double Before(const SearchPath& path, int depth, int via) const;
    // The rest of the unit from the placements vias on the node at depth on,
    // which the thread hands over; the unit now ends where they begin.
    WorkUnit HandOver(const SearchPath& path, int depth, std::uint64_t vias);
    int Job() const { return job_; }
    int Root() const { return root_; }  // the depth of the unit's node
    double Begin() const { return begin_; }
    double End() const { return end_; }

private:
    int job_ = 0;
    double begin_ = 0.0;
    double size_ = 1.0;
    double end_ = 1.0;
    int root_ = 0;
    std::uint64_t rootVias_ = ~0ull;
};

// The jobs not yet started, the units offered by busy threads and the threads
// waiting for one; the share of each job done, for progress. A thread with
// nothing to do starts the next job while there is one, and only then waits
// for units: threads so share a job's search only at the end of a run of
// jobs. The thread that makes the pool takes part from the start; the others
// (up to threads in all) join when they start, so that one that never starts
// holds up nothing.
class WorkPool {
public:
    explicit WorkPool(int threads, int jobs = 1);

    // A thread (not the first) that takes part from now on.
    void Join();

    // Is a thread waiting with no unit offered to it? Have the searches been
    // stopped? Read at every node, so kept apart from what changes with each
    // unit.
    bool Wanted() const { return wanted_.load(std::memory_order_relaxed); }
    bool Stopped() const { return stopped_.load(std::memory_order_relaxed); }
    void Offer(const WorkUnit& unit);
    // The next unit for a thread that has none: the next job's whole search,
    // or else one offered, waiting for it; none when every thread waits (all
    // is done) or after Stop.
    std::optional<WorkUnit> Take();
    // The threads that would have nothing to do if the jobs not yet started
    // were each taken by one: they may help the thread that just took a job
    // to prepare it.
    int IdleThreads();
    // The thread is done with its unit of the job, of the given size. True
    // when that was the job's last unit and the searches were not stopped:
    // the job is done.
    bool Finish(int thread, int job, double size);
    // Ends the searches: no unit is offered or taken any more, no job is done,
    // and Stopped tells the threads to leave theirs.
    void Stop();

    // The share of its unit's job that the thread has done in its unit.
    void SetDone(int thread, int job, double share);
    // The share of the job done, summed over its finished units and the
    // threads searching it.
    double Done(int job) const;

private:
    void UpdateWanted();

    alignas(64) std::atomic<bool> wanted_{false};
    std::atomic<bool> stopped_{false};
    alignas(64) std::mutex mutex_;
    std::condition_variable offered_;
    std::vector<WorkUnit> units_;
    int threads_;
    int joined_ = 1;
    int waiting_ = 0;
    int holding_ = 0;  // threads with a unit
    int nextJob_ = 0;
    std::vector<int> unitsLeft_;  // of each job: offered or being searched
    bool finished_ = false;
    struct ThreadShare {
        std::int32_t Job;
        float Share;
    };
    struct alignas(64) DoneShare {
        std::atomic<ThreadShare> Share{ThreadShare{-1, 0.0f}};
    };
    std::unique_ptr<DoneShare[]> threadDone_;
    std::unique_ptr<std::atomic<double>[]> jobDone_;  // by finished units
    int jobs_;
};

}  // namespace tessalune
