/*
 * Cuts a search into units, each with its stretch of the overall progress, and passes them between
 * threads. UnitProgress turns a place on the path into a share and gives up the tail of its
 * stretch when work is handed over. WorkPool keeps offered units on a stack under a mutex and ends
 * when every joined thread waits with nothing queued, or when stopped.
 */
#include "search/work_sharing.h"

#include <bit>

#include "search/progress.h"

namespace tessalune {

WorkUnit WholeSearch() {
    WorkUnit unit;
    unit.Whole = true;
    // With all bits set, the mask in SetPathOfUnit drops none of the root's placements.
    unit.RootVias = ~0ull;
    return unit;
}

int SetPathOfUnit(const WorkUnit& unit, SearchPath& path) {
    return SetPathTo(unit.Node, path, unit.Node.Initial & unit.RootVias);
}

void UnitProgress::Start(const WorkUnit& unit) {
    begin_ = unit.Begin;
    size_ = unit.Size;
    end_ = unit.Begin + unit.Size;
    root_ = unit.Node.Depth;
    rootVias_ = unit.RootVias;
}

double UnitProgress::Before(const SearchPath& path, int depth, int via) const {
    return begin_ + size_ * ShareBefore(path, root_, rootVias_, depth, via);
}

// The new unit gets everything from its lowest via to the current end, so vias must be nonzero and
// the last work left. With the end at 1.0 and that via at 0.75, it gets 0.25 and this unit now
// ends at 0.75. The size stays as it was, so Before keeps its scale.
WorkUnit UnitProgress::HandOver(const SearchPath& path, int depth, std::uint64_t vias) {
    WorkUnit unit;
    unit.Node = NodeOnPathAt(path, depth);
    unit.RootVias = vias;
    unit.Begin = Before(path, depth, std::countr_zero(vias));
    unit.Size = end_ - unit.Begin;
    end_ = unit.Begin;
    return unit;
}

WorkPool::WorkPool(int threads)
    : threads_(threads), done_(std::make_unique<DoneShare[]>(static_cast<std::size_t>(threads))) {}

void WorkPool::Join() {
    const std::lock_guard lock(mutex_);
    ++joined_;
}

// Call with the mutex held.
void WorkPool::UpdateWanted() {
    wanted_.store(!finished_ && waiting_ > static_cast<int>(units_.size()), std::memory_order_relaxed);
}

void WorkPool::Offer(const WorkUnit& unit) {
    {
        const std::lock_guard lock(mutex_);
        if (finished_) return;
        units_.push_back(unit);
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
    ++waiting_;
    // Only a thread at work could offer more, so the last one to run dry ends the search for all.
    if (units_.empty() && waiting_ == joined_) {
        finished_ = true;
        UpdateWanted();
        lock.unlock();
        offered_.notify_all();
        return std::nullopt;
    }
    UpdateWanted();
    offered_.wait(lock, [&] { return finished_ || !units_.empty(); });
    // Empty after the wait means finished, as the predicate lets nothing else through.
    if (units_.empty()) return std::nullopt;
    WorkUnit unit = units_.back();
    units_.pop_back();
    --waiting_;
    UpdateWanted();
    return unit;
}

void WorkPool::SetDone(int thread, double share) {
    done_[static_cast<std::size_t>(thread)].Share.store(share, std::memory_order_relaxed);
}

double WorkPool::Done() const {
    double sum = 0.0;
    for (int t = 0; t < threads_; ++t) sum += done_[static_cast<std::size_t>(t)].Share.load(std::memory_order_relaxed);
    return sum;
}

}  // namespace tessalune
