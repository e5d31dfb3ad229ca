#include "search/exact_cover/kind_coverings.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include "catalogue/board_shape.h"
#include "search/count_parts.h"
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

// Passes on only what lies in one part: the subtrees at the cut dealt out in
// turn (subtree i to part i mod parts + 1), the coverings above it to part 1.
template <CoverObserver Inner>
class DealtSubtrees {
public:
    DealtSubtrees(Inner& inner, std::size_t cut, int parts, int part)
        : inner_(inner), cut_(cut), parts_(parts), part_(part) {}

    void Chose(std::size_t level, std::int32_t option) {
        depth_ = level + 1;
        inner_.Chose(level, option);
    }
    void Unchose(std::size_t level, std::int32_t option) {
        depth_ = level;
        inner_.Unchose(level, option);
    }
    bool Covering() {
        if (depth_ <= cut_ && part_ != 1) return true;
        return inner_.Covering();
    }
    bool Descends(std::size_t level) {
        if (level != cut_) return true;
        return reached_++ % parts_ == part_ - 1;
    }

private:
    Inner& inner_;
    std::size_t cut_;
    std::int64_t parts_;
    std::int64_t part_;
    std::int64_t reached_ = 0;
    std::size_t depth_ = 0;
};

// Searches part `part` of `parts` with the observer: cut at the shallowest
// level with PartSubtreesEach subtrees for each part, or at MostPartLevel.
template <CoverObserver Observer>
void SearchPart(const PlacementOptions& options, int parts, int part, Observer& observer, ProgressGauge* gauge) {
    std::size_t cut = 1;
    for (; cut < MostPartLevel; ++cut) {
        DancingLinks links(options);
        SubtreesAtLevel subtrees(cut);
        links.Search(ChoiceRule::FewestOptions, subtrees);
        if (subtrees.Count() >= static_cast<std::int64_t>(parts) * PartSubtreesEach) break;
    }
    DancingLinks links(options);
    DealtSubtrees<Observer> dealt(observer, cut, parts, part);
    links.Search(ChoiceRule::FewestOptions, dealt, gauge);
    if (gauge != nullptr) gauge->Set(1.0);
}

}  // namespace

std::int64_t CountKindCoveringsPart(const BoardDefinition& board, bool distinct, int parts, int part,
                                    ProgressGauge* gauge) {
    if (UncoverableKindPart(board) != 0) return 0;
    if (!distinct) {
        const WeightedOptions cut = CutBySymmetries(board, PlacementOptionsOf(board));
        WeightedCount count(cut.Options, cut.Weight);
        SearchPart(cut.Options, parts, part, count, gauge);
        return count.Coverings();
    }
    const PlacementOptions options = PlacementOptionsOf(board);
    LeastImageOfKinds leastImage(board, options);
    std::int64_t found = 0;
    CoveringVisitor visitor(options, [&](std::span<const std::int32_t> covering) {
        if (leastImage.IsLeast(covering)) ++found;
        return true;
    });
    SearchPart(options, parts, part, visitor, gauge);
    return found;
}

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
