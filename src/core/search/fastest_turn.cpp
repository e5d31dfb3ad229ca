#include "search/fastest_turn.h"

#include <algorithm>

#include "search/tree_estimate.h"

namespace tessalune {

namespace {

// Walks for a first look at every turn, and more for the turns that the
// first look leaves within reach of the best: enough to tell trees apart
// that differ by half, few enough to cost a millisecond or two a board.
constexpr int FirstWalks = 48;
constexpr int MoreWalks = 112;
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

}  // namespace

FastestTurn FastestTurnOf(const std::vector<GridPosition>& cells, PieceSet pieces, const OrientationSets& orientations) {
    std::vector<Candidate> candidates;
    for (const BoardTransform& transform : AllBoardTransforms()) {
        std::vector<GridPosition> moved = TransformedCells(cells, transform);
        // A symmetry of the board gives the same cells again: its search,
        // with the orientations mapped along, costs about the same.
        if (std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) { return c.Cells == moved; }))
            continue;
        auto tables = std::make_unique<SearchTables>();
        tables->Build(moved, pieces, TransformedOrientations(orientations, transform));
        candidates.push_back({transform, std::move(moved), std::move(tables), 0.0});
    }
    if (candidates.size() == 1) return {candidates.front().Transform, std::move(candidates.front().Tables)};
    for (Candidate& c : candidates) c.Cost = CostOf(*c.Tables, FirstWalks, 1);
    double best = candidates.front().Cost;
    for (const Candidate& c : candidates) best = std::min(best, c.Cost);
    Candidate* chosen = nullptr;
    for (Candidate& c : candidates) {
        if (c.Cost <= best * WithinReach)
            c.Cost = (c.Cost * FirstWalks + CostOf(*c.Tables, MoreWalks, 2) * MoreWalks) / (FirstWalks + MoreWalks);
        if (chosen == nullptr || c.Cost < chosen->Cost) chosen = &c;
    }
    return {chosen->Transform, std::move(chosen->Tables)};
}

}  // namespace tessalune
