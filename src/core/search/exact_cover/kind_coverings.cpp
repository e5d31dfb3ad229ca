#include "search/exact_cover/kind_coverings.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "catalogue/board_shape.h"
#include "catalogue/index_at.h"
#include "search/count_overflow.h"
#include "search/count_parts.h"
#include "search/exact_cover/cell_first_search.h"
#include "search/exact_cover/cover_observers.h"
#include "search/exact_cover/dancing_links.h"
#include "search/exact_cover/kind_count.h"
#include "search/exact_cover/kind_symmetries.h"
#include "search/exact_cover/kind_turn.h"
#include "search/exact_cover/options_traced_back.h"
#include "search/exact_cover/subtree_share.h"
#include "search/exact_cover/symmetric_coverings.h"
#include "search/progress.h"
#include "search/threads/worker_threads.h"
#include "search/turn/walk_random.h"

namespace tessalune {

namespace {

// Where threads share a count: deep enough to give each thread many
// subtrees, shallow enough that walking the levels above costs little.
constexpr std::size_t SplitLevel = 3;


// What the threads of one count share: the counter by which they claim
// subtrees (subtree_share.h), how much each has counted so far, and what
// the subtrees below states held.
struct ThreadShares {
    explicit ThreadShares(int threads) : Totals(threads) {}
    std::atomic<std::int64_t> Next{0};
    ShareTotals Totals;
    SharedSubtreeMemo Memo;
};

// Runs count(shares, thread) on each of the threads and adds up what they
// return. With one thread, count(nullptr, 0): the plain search.
template <class Count>
std::int64_t CountOnThreads(int threads, ProgressGauge* gauge, Count count) {
    std::int64_t total = 0;
    if (threads <= 1) {
        total = count(nullptr, 0);
    } else {
        ThreadShares shares(threads);
        std::vector<std::int64_t> counts(At(threads), 0);
        std::vector<std::exception_ptr> failures(At(threads));
        // The subtrees are claimed as the threads go, so that threads that
        // cannot be started leave nothing uncounted.
        RunOnWorkers(threads, [&](int t) {
            try {
                counts[At(t)] = count(&shares, t);
            } catch (...) {
                failures[At(t)] = std::current_exception();
                if (gauge != nullptr) gauge->RequestStop();  // the others end soon
            }
        });
        for (const std::exception_ptr& failure : failures)
            if (failure) std::rethrow_exception(failure);
        for (const std::int64_t c : counts) total = AddCounts(total, c);
    }
    if (gauge != nullptr && !gauge->StopRequested()) gauge->Set(1.0);
    return total;
}

// Searches the options of the board with the observer, on the search that
// covers the first free cell, taking the subtrees at the cut that
// take(number) takes and the coverings above it when aboveCut; as the given
// thread of a count on threads when there are shares.
template <CoverObserver Observer, class Take>
void SearchShare(const CellFirstTables& tables, const PlacementOptions& options, Observer& observer, std::size_t cut,
                 bool aboveCut, Take take, ProgressGauge* gauge, ThreadShares* shares = nullptr, int thread = 0) {
    WithCellFirstSearch(options, tables, [&](auto& search) {
        if constexpr (std::is_same_v<Observer, WeightedCount>) {
            SubtreeTaker<Take> taker{cut, aboveCut, take};
            if (shares != nullptr) taker.Totals = &shares->Totals, taker.Thread = thread;
            observer.Add(
                search.Count(observer.Weights(), taker, gauge, shares != nullptr ? &shares->Memo : nullptr));
        } else {
            SubtreeShare<Observer, Take> share(observer, cut, aboveCut, take);
            search.Search(share, gauge);
        }
    });
}

// The same taking the whole tree.
template <CoverObserver Observer>
void SearchWhole(const CellFirstTables& tables, const PlacementOptions& options, Observer& observer,
                 ProgressGauge* gauge) {
    WithCellFirstSearch(options, tables, [&](auto& search) {
        if constexpr (std::is_same_v<Observer, WeightedCount>) {
            SubtreeTaker<TakeAll> whole{std::numeric_limits<std::size_t>::max(), true, {}};
            observer.Add(search.Count(observer.Weights(), whole, gauge));
        } else {
            search.Search(observer, gauge);
        }
    });
}

// Searches with the observer as the given thread, sharing the subtrees
// with the other threads when there are shares; the first thread counts
// the coverings above the split level.
template <CoverObserver Observer>
void SearchOnThread(const CellFirstTables& tables, const PlacementOptions& options, Observer& observer,
                    ThreadShares* shares, int thread, ProgressGauge* gauge) {
    if (shares == nullptr)
        SearchWhole(tables, options, observer, gauge);
    else
        SearchShare(tables, options, observer, SplitLevel, thread == 0, ClaimNext(shares->Next), gauge, shares,
                    thread);
}

// The deepest level a count is cut at into parts.
constexpr std::size_t MostPartLevel = 8;

// Counts the subtrees at the level (those entered there that hold no
// covering at once), by a search that goes no deeper.
class SubtreesAtLevel {
public:
    explicit SubtreesAtLevel(std::size_t level) : level_(level) {}
    static void Chose(std::size_t, std::int32_t) {}
    static void Unchose(std::size_t, std::int32_t) {}
    static bool Covering() { return true; }
    bool Descends(std::size_t level) {
        if (level < level_) return true;
        ++count_;
        return false;
    }
    std::int64_t Count() const { return count_; }

private:
    std::size_t level_;
    std::int64_t count_ = 0;
};

// Searches part `part` of `parts` with the observer: cut at the shallowest
// level with PartSubtreesEach subtrees for each part, or at MostPartLevel.
template <CoverObserver Observer>
void SearchPart(const CellFirstTables& tables, const PlacementOptions& options, int parts, int part,
                Observer& observer, ProgressGauge* gauge) {
    std::size_t cut = 1;
    for (; cut < MostPartLevel; ++cut) {
        SubtreesAtLevel subtrees(cut);
        SearchWhole(tables, options, subtrees, nullptr);
        if (subtrees.Count() >= static_cast<std::int64_t>(parts) * PartSubtreesEach) break;
    }
    SearchShare(tables, options, observer, cut, part == 1, EveryNth{parts, part}, gauge);
    if (gauge != nullptr) gauge->Set(1.0);
}

}  // namespace

std::int64_t CountKindCoveringsPart(const BoardDefinition& board, bool distinct, int parts, int part,
                                    ProgressGauge* gauge) {
    if (UncoverableKindPart(board) != 0) return 0;
    const BoardDefinition turned = FastestKindTurn(board);
    const KindCounter counter(turned, distinct);
    const CellFirstTables tables(counter.Options(), turned.Cells);
    return counter.Count([&](auto& observer) { SearchPart(tables, counter.Options(), parts, part, observer, gauge); });
}

namespace {

// The count on threads that share the subtrees, and the options and their
// tables.
std::int64_t KindCountOnThreads(const BoardDefinition& board, bool distinct, int threads, ProgressGauge* gauge) {
    if (UncoverableKindPart(board) != 0) return 0;
    // A thread whose count fails (one past the range of a count, say) stops
    // the others through the gauge: without one of the caller's, through
    // one of the count's own.
    ProgressGauge toStop;
    if (gauge == nullptr && threads > 1) gauge = &toStop;
    const BoardDefinition turned = FastestKindTurn(board);
    const KindCounter counter(turned, distinct);
    const CellFirstTables tables(counter.Options(), turned.Cells);
    return CountOnThreads(threads, gauge, [&](ThreadShares* shares, int thread) {
        return counter.Count(
            [&](auto& observer) { SearchOnThread(tables, counter.Options(), observer, shares, thread, gauge); });
    });
}

}  // namespace

std::int64_t CountKindCoverings(const BoardDefinition& board, int threads, ProgressGauge* gauge) {
    return KindCountOnThreads(board, false, threads, gauge);
}

std::int64_t CountDistinctKindCoverings(const BoardDefinition& board, int threads, ProgressGauge* gauge) {
    // From the count and the coverings each symmetry keeps, where the orbits
    // fit the search's window; else by a test of every covering.
    if (UncoverableKindPart(board) != 0) return 0;
    if (const std::vector<KindSymmetry> symmetries = KindSymmetries(board); symmetries.size() > 1) {
        const std::int64_t coverings = KindCountOnThreads(board, false, threads, gauge);
        if (gauge != nullptr && gauge->StopRequested()) return coverings;
        if (const std::optional<std::int64_t> distinct =
                DistinctFromKeptCoverings(board, symmetries, coverings, gauge))
            return *distinct;
    }
    return KindCountOnThreads(board, true, threads, gauge);
}

namespace {

// The options in an order drawn from the seed (Fisher and Yates); for each
// option, its place before.
std::vector<std::int32_t> Shuffle(PlacementOptions& options, std::uint64_t seed) {
    WalkRandom random(seed);
    std::vector<PlacementOption>& all = options.Options;
    std::vector<std::int32_t> placeBefore(all.size());
    std::iota(placeBefore.begin(), placeBefore.end(), 0);
    for (std::size_t i = all.size(); i > 1; --i) {
        const std::size_t j = At(random.Below(static_cast<int>(i)));
        std::swap(all[i - 1], all[j]);
        std::swap(placeBefore[i - 1], placeBefore[j]);
    }
    return placeBefore;
}

// The options a fast or random order searches, other than the board's own
// (of the board turned, or shuffled), with the way back to the board's own.
struct SearchedOptions {
    BoardDefinition Turned;  // fast order
    PlacementOptions Options;
    std::optional<OptionsTracedBack> TracedBack;  // fast order
    std::vector<std::int32_t> PlaceBefore;        // random order

    std::int32_t BoardOption(std::int32_t option) {
        return TracedBack ? (*TracedBack)(option) : PlaceBefore[At(option)];
    }
};

}  // namespace

std::int64_t ForEachKindCovering(
    const BoardDefinition& board,
    const std::function<bool(const PlacementOptions&, std::span<const std::int32_t>)>& found, ProgressGauge* gauge,
    CoveringOrder order) {
    if (UncoverableKindPart(board) != 0) {
        if (gauge != nullptr) gauge->Set(1.0);
        return 0;
    }
    const PlacementOptions options = PlacementOptionsOf(board);
    SearchedOptions searched;
    if (order.Order == ListOrder::Fast) {
        const int turns = ShortStripTurns(board);
        searched.Turned = TransformedKindBoard(board, {turns, false});
        searched.Options = PlacementOptionsOf(searched.Turned);
        searched.TracedBack.emplace(board, options, turns, searched.Options);
    } else if (order.Order == ListOrder::Random) {
        searched.Options = options;
        searched.PlaceBefore = Shuffle(searched.Options, order.Seed);
    }
    const bool own = order.Order == ListOrder::Board;
    // Each covering's options by their anchors, as board order has them, so
    // that a covering is written the same in any order.
    std::vector<std::int32_t> byAnchor;
    CoveringVisitor visitor(own ? options : searched.Options, [&](std::span<const std::int32_t> covering) {
        if (own) return found(options, covering);
        byAnchor.clear();
        for (const std::int32_t option : covering) byAnchor.push_back(searched.BoardOption(option));
        std::sort(byAnchor.begin(), byAnchor.end(), [&](std::int32_t a, std::int32_t b) {
            return options.Options[At(a)].Anchor < options.Options[At(b)].Anchor;
        });
        return found(options, byAnchor);
    });
    switch (order.Order) {
    case ListOrder::Board:
        // The search that always covers the first free cell finds the
        // coverings of dancing links with that rule, many times faster.
        SearchWhole(CellFirstTables(options, board.Cells), options, visitor, gauge);
        break;
    case ListOrder::Fast: {
        // The same search on the board turned to short strips.
        const CellFirstTables tables(searched.Options, searched.Turned.Cells);
        WithCellFirstSearch(searched.Options, tables, [&](auto& search) { search.Search(visitor, gauge); });
        break;
    }
    case ListOrder::Random: {
        // Dancing links tries a column's options in their order.
        DancingLinks links(searched.Options);
        links.Search(ChoiceRule::FewestOptions, visitor, gauge);
        break;
    }
    }
    if (gauge != nullptr && !gauge->StopRequested()) gauge->Set(1.0);
    return visitor.Found();
}

std::string KindCoveringText(const BoardDefinition& board, const PlacementOptions& options,
                             std::span<const std::int32_t> covering) {
    std::string text;
    for (const std::int32_t o : covering) {
        const PlacementOption& option = options.Options[At(o)];
        if (!text.empty()) text += ' ';
        text += options.Kinds[At(option.Kind)].Name + ':';
        bool first = true;
        for (const std::int32_t cell : options.CellsOf(option)) {
            const GridPosition& p = board.Cells[At(cell)];
            if (!first) text += ',';
            first = false;
            text += std::to_string(p.Line + board.DrawingLine) + '.' + std::to_string(p.X + board.DrawingColumn);
        }
    }
    return text;
}

}  // namespace tessalune
