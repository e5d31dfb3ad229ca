#include "search/threads/work_sharing.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "catalogue/index_at.h"
#include "search/progress.h"

namespace tessalune {

WorkUnit WholeSearch(int job) {
    WorkUnit unit;
    unit.Job = job;
    unit.Whole = true;
    unit.RootVias = ~0ull;
    return unit;
}

int SetPathOfUnit(const WorkUnit& unit, SearchPath& path) {
    return SetPathTo(unit.Node, path, unit.Node.Initial & unit.RootVias);
}

void UnitProgress::Start(const WorkUnit& unit) {
    job_ = unit.Job;
    begin_ = unit.Begin;
    size_ = unit.Size;
    end_ = unit.Begin + unit.Size;
    root_ = unit.Node.Depth;
    rootVias_ = unit.RootVias;
}

double UnitProgress::Before(const SearchPath& path, int depth, int via) const {
    return begin_ + size_ * ShareBefore(path, root_, rootVias_, depth, via);
}

WorkUnit UnitProgress::HandOver(const SearchPath& path, int depth, std::uint64_t vias) {
    WorkUnit unit;
    unit.Job = job_;
    unit.Node = NodeOnPathAt(path, depth);
    unit.RootVias = vias;
    // The lowest bit is the first placement handed over: vias 0b11000 begin at 3. The bits must
    // not be empty.
    unit.Begin = Before(path, depth, std::countr_zero(vias));
    unit.Size = end_ - unit.Begin;
    // A unit from 0 to 1 handed over at 0.75 leaves 0.25 to the new one. size_ stays as it was,
    // because Before still measures against the full set of root placements.
    end_ = unit.Begin;
    return unit;
}

WorkPool::WorkPool(int threads, int jobs)
    : threads_(threads),
      unitsLeft_(static_cast<std::size_t>(jobs)),
      threadDone_(std::make_unique<DoneShare[]>(static_cast<std::size_t>(threads))),
      jobDone_(std::make_unique<std::atomic<double>[]>(static_cast<std::size_t>(jobs))),
      jobs_(jobs) {}

void WorkPool::Join() {
    const std::lock_guard lock(mutex_);
    ++joined_;
}

void WorkPool::UpdateWanted() {
    // With two threads waiting and one unit on offer this stays true; a second unit turns it off.
    wanted_.store(!finished_ && waiting_ > static_cast<int>(units_.size()), std::memory_order_relaxed);
}

void WorkPool::Offer(const WorkUnit& unit) {
    {
        const std::lock_guard lock(mutex_);
        if (finished_) return;
        units_.push_back(unit);
        // Counted before the giver finishes its own unit, so the job cannot reach zero while this
        // part is open.
        ++unitsLeft_[At(unit.Job)];
        UpdateWanted();
    }
    offered_.notify_one();
}

void WorkPool::Stop() {
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        units_.clear();
        UpdateWanted();
    }
    stopped_.store(true, std::memory_order_relaxed);
    offered_.notify_all();
}

std::optional<WorkUnit> WorkPool::Take() {
    std::unique_lock lock(mutex_);
    if (finished_) return std::nullopt;
    if (nextJob_ < jobs_) {
        unitsLeft_[At(nextJob_)] = 1;
        ++holding_;
        return WholeSearch(nextJob_++);
    }
    ++waiting_;
    // waiting_ includes this thread. When all that joined wait and nothing is on offer, nobody is
    // left to offer more, so the searches are over.
    if (units_.empty() && waiting_ == joined_) {
        finished_ = true;
        UpdateWanted();
        lock.unlock();
        offered_.notify_all();
        return std::nullopt;
    }
    UpdateWanted();
    offered_.wait(lock, [&] { return finished_ || !units_.empty(); });
    if (units_.empty()) return std::nullopt;
    WorkUnit unit = units_.back();
    units_.pop_back();
    --waiting_;
    ++holding_;
    UpdateWanted();
    return unit;
}

int WorkPool::IdleThreads() {
    const std::lock_guard lock(mutex_);
    // With 8 threads, 2 holding units and 3 jobs not started, 3 are idle.
    return std::max(0, threads_ - holding_ - (jobs_ - nextJob_));
}

bool WorkPool::Finish(int thread, int job, double size) {
    // Done adds this slot to the finished sizes, so it is emptied as the unit's size moves to
    // jobDone_.
    threadDone_[At(thread)].Share.store({job, 0.0f}, std::memory_order_relaxed);
    const std::lock_guard lock(mutex_);
    --holding_;
    std::atomic<double>& done = jobDone_[At(job)];
    // A separate load and store lose no update, since writers hold the mutex; Done reads without
    // it.
    done.store(done.load(std::memory_order_relaxed) + size, std::memory_order_relaxed);
    return --unitsLeft_[At(job)] == 0 && !finished_;
}

void WorkPool::SetDone(int thread, int job, double share) {
    threadDone_[At(thread)].Share.store({job, static_cast<float>(share)}, std::memory_order_relaxed);
}

double WorkPool::Done(int job) const {
    double sum = jobDone_[At(job)].load(std::memory_order_relaxed);
    for (int t = 0; t < threads_; ++t) {
        const ThreadShare share = threadDone_[At(t)].Share.load(std::memory_order_relaxed);
        // Job and share are stored as one value, so a share is not credited to another job.
        if (share.Job == job) sum += share.Share;
    }
    return sum;
}

}  // namespace tessalune
