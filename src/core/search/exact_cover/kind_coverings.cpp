#include "search/exact_cover/kind_coverings.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include "catalogue/board_shape.h"
#include "search/exact_cover/claimed_subtrees.h"
#include "search/exact_cover/cover_observers.h"
#include "search/exact_cover/dancing_links.h"
#include "search/exact_cover/kind_symmetries.h"
#include "search/progress.h"

namespace tessalune {

namespace {

// Runs count(links, observer wrapper) on each of the threads, on links of
// its own over the same options, and adds up what they return. With one
// thread, the plain search.
template <class CountOnLinks>
std::int64_t CountOnThreads(const PlacementOptions& options, int threads, ProgressGauge* gauge,
                            CountOnLinks countOnLinks) {
    std::int64_t total = 0;
    if (threads <= 1) {
        DancingLinks links(options);
        total = countOnLinks(links, nullptr, true);
    } else {
        std::atomic<std::int64_t> next{0};
        std::vector<std::int64_t> counts(static_cast<std::size_t>(threads), 0);
        std::vector<std::exception_ptr> failures(static_cast<std::size_t>(threads));
        {
            std::vector<std::jthread> workers;
            for (int t = 0; t < threads; ++t)
                workers.emplace_back([&, t] {
                    try {
                        DancingLinks links(options);
                        counts[static_cast<std::size_t>(t)] = countOnLinks(links, &next, t == 0);
                    } catch (...) {
                        failures[static_cast<std::size_t>(t)] = std::current_exception();
                        if (gauge != nullptr) gauge->RequestStop();  // the others end soon
                    }
                });
        }
        for (const std::exception_ptr& failure : failures)
            if (failure) std::rethrow_exception(failure);
        for (const std::int64_t count : counts) total += count;
    }
    if (gauge != nullptr && !gauge->StopRequested()) gauge->Set(1.0);
    return total;
}

// Searches with the observer, sharing the subtrees with the other threads
// when there is a counter to claim them by.
template <CoverObserver Observer>
void SearchShare(DancingLinks& links, Observer& observer, std::atomic<std::int64_t>* next, bool first,
                 ProgressGauge* gauge) {
    if (next == nullptr) {
        links.Search(ChoiceRule::FewestOptions, observer, gauge);
        return;
    }
    ClaimedSubtrees<Observer> shared(observer, *next, first);
    links.Search(ChoiceRule::FewestOptions, shared, gauge);
}

}  // namespace

std::int64_t CountKindCoverings(const BoardDefinition& board, int threads, ProgressGauge* gauge) {
    if (UncoverableKindPart(board) != 0) return 0;
    // One placement of each set that the board's symmetries map onto one
    // another, counted for the set.
    const WeightedOptions cut = CutBySymmetries(board, PlacementOptionsOf(board));
    return CountOnThreads(cut.Options, threads, gauge,
                          [&](DancingLinks& links, std::atomic<std::int64_t>* next, bool first) {
                              WeightedCount count(cut.Options, cut.Weight);
                              SearchShare(links, count, next, first, gauge);
                              return count.Coverings();
                          });
}

std::int64_t CountDistinctKindCoverings(const BoardDefinition& board, int threads, ProgressGauge* gauge) {
    if (UncoverableKindPart(board) != 0) return 0;
    const PlacementOptions options = PlacementOptionsOf(board);
    return CountOnThreads(options, threads, gauge,
                          [&](DancingLinks& links, std::atomic<std::int64_t>* next, bool first) {
                              LeastImageOfKinds leastImage(board, options);
                              std::int64_t distinct = 0;
                              CoveringVisitor visitor(options, [&](std::span<const std::int32_t> covering) {
                                  if (leastImage.IsLeast(covering)) ++distinct;
                                  return true;
                              });
                              SearchShare(links, visitor, next, first, gauge);
                              return distinct;
                          });
}

std::int64_t ForEachKindCovering(
    const BoardDefinition& board,
    const std::function<bool(const PlacementOptions&, std::span<const std::int32_t>)>& found, ProgressGauge* gauge) {
    if (UncoverableKindPart(board) != 0) {
        if (gauge != nullptr) gauge->Set(1.0);
        return 0;
    }
    const PlacementOptions options = PlacementOptionsOf(board);
    DancingLinks links(options);
    CoveringVisitor visitor(options, [&](std::span<const std::int32_t> covering) { return found(options, covering); });
    links.Search(ChoiceRule::FirstCell, visitor, gauge);
    if (gauge != nullptr && !gauge->StopRequested()) gauge->Set(1.0);
    return visitor.Found();
}

std::string KindCoveringText(const BoardDefinition& board, const PlacementOptions& options,
                             std::span<const std::int32_t> covering) {
    std::string text;
    for (const std::int32_t o : covering) {
        const PlacementOption& option = options.Options[static_cast<std::size_t>(o)];
        if (!text.empty()) text += ' ';
        text += options.Kinds[static_cast<std::size_t>(option.Kind)].Name + ':';
        bool first = true;
        for (const std::int32_t cell : options.CellsOf(option)) {
            const GridPosition& p = board.Cells[static_cast<std::size_t>(cell)];
            if (!first) text += ',';
            first = false;
            text += std::to_string(p.Line + board.DrawingLine) + '.' + std::to_string(p.X + board.DrawingColumn);
        }
    }
    return text;
}

int UncoverableKindPart(const BoardDefinition& board) {
    // The sums of piece sizes that some choice of the pieces makes.
    std::vector<bool> makes(board.Cells.size() + 1, false);
    makes[0] = true;
    for (const PieceKind& kind : KindsOf(board))
        for (int copy = 0; copy < kind.Copies; ++copy)
            for (std::size_t sum = makes.size(); sum-- > kind.Form.size();)
                if (makes[sum - kind.Form.size()]) makes[sum] = true;
    for (const int size : PartSizes(board.Cells))
        if (!makes[static_cast<std::size_t>(size)]) return size;
    return 0;
}

}  // namespace tessalune
