#include "search/coverings.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "search/search_engine.h"
#include "search/search_tables.h"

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
class CountingObserver {
public:
    explicit CountingObserver(std::atomic<std::int64_t>& nextTask)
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

// Hands each covering found, rebuilt from the path of nodes, to the caller.
class CollectingObserver {
public:
    CollectingObserver(const SearchTables& tables, const SearchPath& path,
                       const std::function<bool(const tessalune::Covering&)>& found)
        : tables_(tables), path_(path), found_(found) {}

    std::int64_t Coverings() const { return coverings_; }

    static bool Descends(int) { return true; }
    static bool Placed(int, int, int) { return false; }
    bool Covering(int depth, int anchor, int via) {
        tessalune::Covering covering;
        covering.Count = depth;
        for (int d = 1; d < depth; ++d)
            covering.Placements[static_cast<std::size_t>(d - 1)] =
                PlacementAt(path_[static_cast<std::size_t>(d - 1)].Cell, path_[static_cast<std::size_t>(d)].Via);
        covering.Placements[static_cast<std::size_t>(depth - 1)] = PlacementAt(anchor, via);
        ++coverings_;
        return !found_(covering);
    }
    bool CoveringAtRoot() {
        ++coverings_;
        return !found_(tessalune::Covering{});
    }
    static bool Removed(int) { return false; }
    static void Exhausted() {}

private:
    Placement PlacementAt(std::int32_t anchor, int via) const {
        const CandidatePlacement& p = tables_.Placement(anchor, via);
        return {static_cast<std::int16_t>(anchor), static_cast<std::int8_t>(p.Piece), static_cast<std::int8_t>(p.Orient)};
    }

    const SearchTables& tables_;
    const SearchPath& path_;
    const std::function<bool(const tessalune::Covering&)>& found_;
    std::int64_t coverings_ = 0;
};

}  // namespace

int DefaultThreadCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

std::int64_t CountCoverings(const BoardDefinition& board, int threads) {
    const auto tables = std::make_unique<SearchTables>();
    tables->Build(board.Pattern, SearchedOrientations(board));

    std::atomic<std::int64_t> nextTask{0};
    std::atomic<std::int64_t> total{0};
    auto work = [&] {
        SearchPath path{};
        const auto deadEnds = std::make_unique<DeadEnds>();
        CountingObserver observer(nextTask);
        RunSearch(*tables, path, *deadEnds, observer);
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

std::int64_t ForEachCovering(const BoardDefinition& board, const std::function<bool(const Covering&)>& found) {
    struct Work {
        SearchTables Tables;
        SearchPath Path;
        DeadEnds DeadEndCache;
    };
    const auto work = std::make_unique<Work>();
    work->Tables.Build(board.Pattern, SearchedOrientations(board));
    CollectingObserver observer(work->Tables, work->Path, found);
    RunSearch(work->Tables, work->Path, work->DeadEndCache, observer);
    return observer.Coverings();
}

}  // namespace tessalune
