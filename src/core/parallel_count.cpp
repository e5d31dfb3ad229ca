#include "parallel_count.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "search_engine.h"
#include "search_tables.h"

namespace tessalune {

namespace {

// The subtrees below the placements at this depth are the units of work:
// some tens of thousands on the built-in boards, so the threads stay busy
// to the end.
constexpr int SplitDepth = 4;

// Walks the search tree and counts only within the subtrees it claims. Every
// worker meets the subtrees in the same order and numbers them; a shared
// counter hands out the numbers, so each subtree is counted exactly once.
// Coverings at or above the split depth count as subtrees of their own.
class TCountingObserver {
public:
    explicit TCountingObserver(std::atomic<std::int64_t>& nextTask)
        : nextTask_(nextTask), task_(nextTask.fetch_add(1, std::memory_order_relaxed)) {}

    std::int64_t Coverings() const { return coverings_; }

    bool Descends(int depth) { return depth != SplitDepth || Claim(); }
    static bool Placed(int, int, int) { return false; }
    bool Covering(int depth, int, int) {
        if (depth > SplitDepth || Claim()) ++coverings_;
        return false;
    }
    bool CoveringAtRoot() { return Covering(0, 0, 0); }
    static bool Removed(int) { return false; }
    static void Exhausted() {}

private:
    bool Claim() {
        if (seen_++ != task_) return false;
        task_ = nextTask_.fetch_add(1, std::memory_order_relaxed);
        return true;
    }

    std::atomic<std::int64_t>& nextTask_;
    std::int64_t task_;
    std::int64_t seen_ = 0;
    std::int64_t coverings_ = 0;
};

}  // namespace

int DefaultThreadCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

std::int64_t CountCoverings(const TPuzzelDef& board, int threads) {
    EnsureCatalogue();
    TOrientCountTable orientCount = OrientCount;
    orientCount[SymmetryPiece] = board.Syms;
    TSearchTables tables;
    tables.Build(board.Pattern, orientCount);

    std::atomic<std::int64_t> nextTask{0};
    std::atomic<std::int64_t> total{0};
    auto work = [&] {
        TSearchPath path{};
        const auto deadEnds = std::make_unique<TDeadEnds>();
        TCountingObserver observer(nextTask);
        RunSearch(tables, path, *deadEnds, observer);
        total += observer.Coverings();
    };
    const int workers = std::clamp(threads, 1, MaxCountThreads);
    std::vector<std::thread> pool;
    for (int i = 1; i < workers; ++i) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // the work is handed out as it goes, so fewer threads still count it all
        }
    }
    work();
    for (std::thread& t : pool) t.join();
    return total;
}

}  // namespace tessalune
