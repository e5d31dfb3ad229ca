#include "search/count_estimate.h"

#include <cmath>
#include <limits>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>

#include "catalogue/board_shape.h"
#include "catalogue/piece_kinds.h"
#include "search/count_plan.h"
#include "search/counting_observer.h"
#include "search/exact_cover/cover_observers.h"
#include "search/exact_cover/cell_first_search.h"
#include "search/exact_cover/kind_count.h"
#include "search/exact_cover/kind_turn.h"
#include "search/progress.h"
#include "search/turn/tree_estimate.h"

namespace tessalune {

namespace {

using Clock = std::chrono::steady_clock;

// Walks at a time between two looks at the clock.
constexpr int WalksAtATime = 64;
// Nodes between two looks at the clock while the search is measured.
constexpr std::int64_t NodesBetweenLooks = 1 << 14;

// What measuring one search found: the nodes it made and how long that
// took, and whether it ran to its end.
struct Measured {
    std::int64_t Nodes = 0;
    double Seconds = 0.0;
    bool Ended = false;
};

// The estimate of one search from its measure and its probes.
CountEstimate EstimateOf(const Measured& measured, const ProbeEstimate& probes) {
    if (measured.Ended) return {static_cast<double>(measured.Nodes), 0.0, measured.Seconds, true};
    const double rate = measured.Seconds > 0 ? static_cast<double>(measured.Nodes) / measured.Seconds : 0.0;
    // The search made this many nodes already: the tree has at least these.
    const double nodes = std::max(probes.Nodes, static_cast<double>(measured.Nodes));
    return {nodes, probes.Spread, rate > 0 ? nodes / rate : 0.0, false};
}

// Counts the nodes a bitboard search makes, and stops it at the deadline.
template <SearchObserver Inner>
class NodeCounter {
public:
    NodeCounter(Inner& inner, std::optional<Clock::time_point> deadline) : inner_(inner), deadline_(deadline) {}

    bool Descends(int depth) { return inner_.Descends(depth); }
    bool Placed(int depth, int anchor, int via) {
        ++nodes_;
        if (deadline_ && nodes_ % NodesBetweenLooks == 0 && Clock::now() >= *deadline_) return true;
        return inner_.Placed(depth, anchor, via);
    }
    bool Covering(int depth, int anchor, int via) { return inner_.Covering(depth, anchor, via); }
    bool CoveringAtRoot() { return inner_.CoveringAtRoot(); }
    bool Removed(int depth) { return inner_.Removed(depth); }
    void Exhausted() {
        ended_ = true;
        inner_.Exhausted();
    }

    std::int64_t Nodes() const { return nodes_ + 1; }  // and the root
    bool Ended() const { return ended_; }

private:
    Inner& inner_;
    std::optional<Clock::time_point> deadline_;
    std::int64_t nodes_ = 0;
    bool ended_ = false;
};

// Counts the options a dancing-links search chooses, and stops it (through
// its gauge) at the deadline.
template <CoverObserver Inner>
class ChoiceCounter {
public:
    ChoiceCounter(Inner& inner, std::optional<Clock::time_point> deadline, ProgressGauge& gauge)
        : inner_(inner), deadline_(deadline), gauge_(gauge) {}

    void Chose(std::size_t level, std::int32_t option) {
        if (++chosen_ % NodesBetweenLooks == 0 && deadline_ && Clock::now() >= *deadline_) gauge_.RequestStop();
        inner_.Chose(level, option);
    }
    void Unchose(std::size_t level, std::int32_t option) { inner_.Unchose(level, option); }
    bool Covering() { return inner_.Covering(); }

    std::int64_t Chosen() const { return chosen_; }
    // The probes walk the whole tree, so the search measured passes over
    // no state it met before.
    static constexpr std::size_t MemoFrom() { return std::numeric_limits<std::size_t>::max(); }

private:
    Inner& inner_;
    std::optional<Clock::time_point> deadline_;
    ProgressGauge& gauge_;
    std::int64_t chosen_ = 0;
};

// Measures and probes a search of the bitboard count's plan.
CountEstimate EstimateHexiamondSearch(const BoardDefinition& board, bool distinct,
                                      std::optional<Clock::duration> budget, std::int64_t* counted, int walks) {
    const CountPlan plan = PlanCount(board, distinct, 1);
    if (!plan.Tables) return {0.0, 0.0, 0.0, true};
    if (walks > 0) {
        ProbeEstimates probes;
        for (int done = 0; done < walks; done += WalksAtATime)
            ProbeSearchNodes(*plan.Tables, WalksAtATime, static_cast<std::uint64_t>(done / WalksAtATime + 1), probes);
        return EstimateOf({}, probes.Result());
    }
    const auto work = std::make_unique<SearchWork>();
    std::optional<LeastImageTest> leastImage;
    CountingObserver count = CountingObserverOf(plan, work->Path, leastImage, nullptr);
    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> deadline;
    if (budget) deadline = start + *budget / 2;
    NodeCounter<CountingObserver> nodes(count, deadline);
    RunSearch(*plan.Tables, work->Path, work->DeadEndCache, nodes);
    const Measured measured{nodes.Nodes(), std::chrono::duration<double>(Clock::now() - start).count(), nodes.Ended()};
    if (counted != nullptr) *counted = measured.Nodes;
    if (measured.Ended || !budget) return EstimateOf(measured, {});
    ProbeEstimates probes;
    const Clock::time_point probesEnd = Clock::now() + *budget / 2;
    for (std::uint64_t seed = 1; Clock::now() < probesEnd; ++seed)
        ProbeSearchNodes(*plan.Tables, WalksAtATime, seed, probes);
    return EstimateOf(measured, probes.Result());
}

// Measures and probes the search of the options of the board with the
// observer the count uses: the search that covers the first free cell,
// without the states a count keeps (so the estimate is rather high where
// those cut much).
template <CoverObserver Observer>
CountEstimate EstimateKindSearch(const BoardDefinition& board, const PlacementOptions& options, Observer& observer,
                                 std::optional<Clock::duration> budget, std::int64_t* counted, int walks) {
    const CellFirstTables tables(options, board.Cells);
    return WithCellFirstSearch(options, tables, [&](auto& search) {
        WalkRandom random(1);
        const auto probe = [&] { return search.Probe([&](int n) { return random.Below(n); }); };
        if (walks > 0) {
            ProbeEstimates probes;
            for (int walk = 0; walk < walks; ++walk) probes.Add(probe());
            return EstimateOf({}, probes.Result());
        }
        ProgressGauge gauge;
        const Clock::time_point start = Clock::now();
        std::optional<Clock::time_point> deadline;
        if (budget) deadline = start + *budget / 2;
        ChoiceCounter<Observer> choices(observer, deadline, gauge);
        search.Search(choices, &gauge);
        const Measured measured{choices.Chosen(), std::chrono::duration<double>(Clock::now() - start).count(),
                                !gauge.StopRequested()};
        if (counted != nullptr) *counted = measured.Nodes;
        if (measured.Ended || !budget) return EstimateOf(measured, {});
        ProbeEstimates probes;
        const Clock::time_point probesEnd = Clock::now() + *budget / 2;
        while (Clock::now() < probesEnd)
            for (int walk = 0; walk < WalksAtATime; ++walk) probes.Add(probe());
        return EstimateOf(measured, probes.Result());
    });
}

CountEstimate EstimateKindCount(const BoardDefinition& board, bool distinct, std::optional<Clock::duration> budget,
                                std::int64_t* counted, int walks) {
    if (UncoverableKindPart(board) != 0) return {0.0, 0.0, 0.0, true};
    CountEstimate estimate;
    const BoardDefinition turned = FastestKindTurn(board);
    const KindCounter counter(turned, distinct);
    counter.Count([&](auto& observer) {
        estimate = EstimateKindSearch(turned, counter.Options(), observer, budget, counted, walks);
    });
    return estimate;
}

// One of the count's searches: measured for half the budget and probed for
// the other half; without a budget measured whole, its nodes into counted;
// with walks, only probed by that many walks.
CountEstimate EstimateSearch(const BoardDefinition& board, bool distinct, std::optional<Clock::duration> budget,
                             std::int64_t* counted = nullptr, int walks = 0) {
    if (const std::optional<BoardDefinition> classic = AsHexiamondBoard(board))
        return EstimateHexiamondSearch(*classic, distinct, budget, counted, walks);
    if (HasPieceKinds(board)) return EstimateKindCount(board, distinct, budget, counted, walks);
    return EstimateHexiamondSearch(board, distinct, budget, counted, walks);
}

// A number of nodes: in full up to a million, else as "3.1e9".
std::string Nodes(double nodes) {
    char text[32];
    if (nodes < 1e6) {
        std::snprintf(text, sizeof text, "%.0f", nodes);
        return text;
    }
    const int exponent = static_cast<int>(std::floor(std::log10(nodes)));
    std::snprintf(text, sizeof text, "%.1fe%d", nodes / std::pow(10.0, exponent), exponent);
    return text;
}

std::string NodesText(double nodes) {
    const std::string number = Nodes(nodes);
    return number + (number == "1" ? " node" : " nodes");
}

// A time for a person to read: "0.4 s", "12 s", "3 min 5 s", "2 h 10 min",
// "3 d 4 h", "2.1 years", "290 years", "1.2e53 years".
std::string Duration(double seconds) {
    constexpr double Year = 365.25 * 86400;
    char text[48];
    if (seconds >= Year) {
        const double years = seconds / Year;
        if (years < 10)
            std::snprintf(text, sizeof text, "%.1f years", years);
        else if (years < 1e6)
            std::snprintf(text, sizeof text, "%.0f years", years);
        else
            return Nodes(years) + " years";
        return text;
    }
    const auto whole = static_cast<long long>(seconds + 0.5);
    if (seconds < 10)
        std::snprintf(text, sizeof text, "%.1f s", seconds);
    else if (whole < 60)
        std::snprintf(text, sizeof text, "%lld s", whole);
    else if (whole < 3600)
        std::snprintf(text, sizeof text, "%lld min %lld s", whole / 60, whole % 60);
    else if (whole < 86400)
        std::snprintf(text, sizeof text, "%lld h %lld min", whole / 3600, whole % 3600 / 60);
    else
        std::snprintf(text, sizeof text, "%lld d %lld h", whole / 86400, whole % 86400 / 3600);
    return text;
}

}  // namespace

std::string EstimateText(const CountEstimate& estimate) {
    if (estimate.Exact)
        return NodesText(estimate.Nodes) + ", " + Duration(estimate.Seconds) + " on one thread (counted whole)";
    const int spread = static_cast<int>(estimate.Spread * 100.0 + 0.5);
    return "about " + NodesText(estimate.Nodes) + ", about " + Duration(estimate.Seconds) +
           " on one thread (probes disagree by up to " + std::to_string(spread) + "%)";
}

CountEstimate EstimateCount(const BoardDefinition& board, bool distinct, std::chrono::milliseconds budget) {
    if (!distinct) return EstimateSearch(board, false, budget);
    const CountEstimate coverings = EstimateSearch(board, false, budget / 2);
    const CountEstimate distinctOnes = EstimateSearch(board, true, budget / 2);
    CountEstimate both;
    both.Nodes = coverings.Nodes + distinctOnes.Nodes;
    both.Seconds = coverings.Seconds + distinctOnes.Seconds;
    both.Spread = both.Nodes > 0 ? (coverings.Spread * coverings.Nodes + distinctOnes.Spread * distinctOnes.Nodes) /
                                       both.Nodes
                                 : 0.0;
    both.Exact = coverings.Exact && distinctOnes.Exact;
    return both;
}

double ProbedCountNodes(const BoardDefinition& board, bool distinct, int walks) {
    double nodes = EstimateSearch(board, false, std::nullopt, nullptr, walks).Nodes;
    if (distinct) nodes += EstimateSearch(board, true, std::nullopt, nullptr, walks).Nodes;
    return nodes;
}

std::int64_t CountSearchNodes(const BoardDefinition& board, bool distinct) {
    std::int64_t nodes = 0, counted = 0;
    EstimateSearch(board, false, std::nullopt, &counted);
    nodes += counted;
    if (distinct) {
        EstimateSearch(board, true, std::nullopt, &counted);
        nodes += counted;
    }
    return nodes;
}

}  // namespace tessalune
