#include "search/fastest_turn.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "search/tree_estimate.h"
#include "search/worker_threads.h"

namespace tessalune {

namespace {

// Walks for a first look at every turn, and more for the turns that the
// first look leaves within reach of the best: enough to tell trees apart
// that differ by half, few enough to cost a millisecond or two a board.
constexpr int FirstWalks = 48;
constexpr int MoreWalks = 112;
constexpr int MoreWalkRuns = 7;
static_assert(MoreWalks % MoreWalkRuns == 0);
constexpr double WithinReach = 2.0;

struct Candidate {
    BoardTransform Transform;
    std::vector<GridPosition> Cells;
    std::unique_ptr<SearchTables> Tables;
    double Cost = 0.0;
};

// A longer window costs about as much more at each step.
double CostOf(const SearchTables& tables, int walks, std::uint64_t seed) {
    return EstimatedSearchNodes(tables, walks, seed) * tables.WindowWords;
}

// Calls work with each index below count, on up to the given number of
// threads (the calling thread one of them).
template <class Work>
void OnThreads(std::size_t count, int threads, Work work) {
    std::atomic<std::size_t> next{0};
    RunOnWorkers(static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count)), [&](int) {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    });
}

}  // namespace

FastestTurn FastestTurnOf(const std::vector<GridPosition>& cells, PieceSet pieces, const OrientationSets& orientations,
                          int threads) {
    std::vector<Candidate> candidates;
    for (const BoardTransform& transform : AllBoardTransforms()) {
        std::vector<GridPosition> moved = TransformedCells(cells, transform);
        // A symmetry of the board gives the same cells again: its search,
        // with the orientations mapped along, costs about the same.
        if (std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) { return c.Cells == moved; }))
            continue;
        candidates.push_back({transform, std::move(moved), nullptr, 0.0});
    }
    const bool estimate = candidates.size() > 1;
    OnThreads(candidates.size(), threads, [&](std::size_t i) {
        Candidate& c = candidates[i];
        c.Tables = std::make_unique<SearchTables>();
        c.Tables->Build(c.Cells, pieces, TransformedOrientations(orientations, c.Transform));
        if (estimate) c.Cost = CostOf(*c.Tables, FirstWalks, 1);
    });
    if (!estimate) return {candidates.front().Transform, std::move(candidates.front().Tables)};
    double best = candidates.front().Cost;
    for (const Candidate& c : candidates) best = std::min(best, c.Cost);
    // The further walks in runs of their own, so that threads share them out
    // also when only one turn is within reach; each run's seed is fixed, so
    // the choice does not depend on the number of threads.
    struct Run {
        Candidate* Turn;
        int Seed;
        double LogCost = 0.0;
    };
    std::vector<Run> runs;
    for (Candidate& c : candidates)
        if (c.Cost <= best * WithinReach)
            for (int r = 0; r < MoreWalkRuns; ++r) runs.push_back({&c, 2 + r});
    OnThreads(runs.size(), threads, [&](std::size_t i) {
        runs[i].LogCost = std::log(CostOf(*runs[i].Turn->Tables, MoreWalks / MoreWalkRuns, static_cast<std::uint64_t>(runs[i].Seed)));
    });
    for (std::size_t first = 0; first < runs.size(); first += MoreWalkRuns) {
        double logSum = 0.0;
        for (int r = 0; r < MoreWalkRuns; ++r) logSum += runs[first + static_cast<std::size_t>(r)].LogCost;
        Candidate& c = *runs[first].Turn;
        c.Cost = (c.Cost * FirstWalks + std::exp(logSum / MoreWalkRuns) * MoreWalks) / (FirstWalks + MoreWalks);
    }
    Candidate* chosen = &candidates.front();
    for (Candidate& c : candidates)
        if (c.Cost < chosen->Cost) chosen = &c;
    return {chosen->Transform, std::move(chosen->Tables)};
}

}  // namespace tessalune
