#include "search/coverings.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "search/bitboard/board_search.h"
#include "search/bitboard/search_tables.h"
#include "search/board_counts.h"
#include "search/sorted_coverings.h"
#include "search/threads/idle_processors.h"
#include "search/threads/ordered_on_threads.h"
#include "search/threads/worker_threads.h"

namespace tessalune {

namespace {

// One board's count, through the counts of several boards.
std::int64_t CountOne(const BoardDefinition& board, bool distinct, int threads, ProgressGauge* gauge) {
    class OneCount : public CountListener {
    public:
        explicit OneCount(ProgressGauge* gauge) : gauge_(gauge) {}
        void Started(int) override {}
        ProgressGauge* Gauge(int) override { return gauge_; }
        bool Counted(int, std::int64_t coverings, const std::exception_ptr& failure) override {
            // Thrown before coverings_ is set, so a failed count is never kept as a number.
            if (failure) std::rethrow_exception(failure);
            coverings_ = coverings;
            return true;
        }
        std::int64_t Coverings() const { return coverings_; }

    private:
        ProgressGauge* gauge_;
        std::int64_t coverings_ = 0;
    } count(gauge);
    CountJobs({{&board, distinct}}, threads, count);
    // Read right after CountJobs returns: the listener must have been told by then, or this would
    // give 0.
    return count.Coverings();
}

}  // namespace

int DefaultThreadCount() { return IdleProcessorCount(); }

std::int64_t CountCoverings(const BoardDefinition& board, int threads, ProgressGauge* gauge) {
    return CountOne(board, false, threads, gauge);
}

std::int64_t CountDistinctCoverings(const BoardDefinition& board, int threads, ProgressGauge* gauge) {
    return CountOne(board, true, threads, gauge);
}

std::int64_t ForEachCovering(const BoardDefinition& board, const std::function<bool(const Covering&)>& found,
                             ProgressGauge* gauge, int threads) {
    // A version-2 board of hexiamonds each once holds its pieces as kinds.
    if (const std::optional<BoardDefinition> classic = AsHexiamondBoard(board))
        return ForEachCovering(*classic, found, gauge, threads);
    if (threads <= 1) return SearchBoardHere(board, found, gauge);
    const auto tables = std::make_unique<SearchTables>();
    tables->Build(board.Cells, board.Pieces, SearchedOrientations(board));
    return ForEachCoveringOnThreads(*tables, std::min(threads, MaxCountThreads), found, gauge);
}

std::int64_t ForAllCoverings(const BoardDefinition& board, const std::function<bool(const Covering&)>& found,
                             ProgressGauge* gauge, int threads) {
    if (const std::optional<BoardDefinition> classic = AsHexiamondBoard(board))
        return ForAllCoverings(*classic, found, gauge, threads);
    const std::optional<std::vector<Covering>> sorted = SortedCoverings(board, threads, MostSortedCoverings, gauge);
    if (!sorted) return ForEachCovering(board, found, gauge, threads);
    std::int64_t passed = 0;
    for (const Covering& covering : *sorted) {
        ++passed;
        if (!found(covering)) break;
    }
    return passed;
}

}  // namespace tessalune
