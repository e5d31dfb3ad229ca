#include "search/turn/fastest_turn.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "catalogue/board_shape.h"
#include "catalogue/orbit_reduction.h"
#include "search/threads/worker_threads.h"
#include "search/turn/tree_estimate.h"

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
    OrientationSets Orientations;
    std::unique_ptr<SearchTables> Tables;  // none when the turn's strips are too long to search
    std::exception_ptr Failure;            // then why
    double Cost = std::numeric_limits<double>::infinity();
};

// A longer window costs about as much more at each step.
double CostOf(const SearchTables& tables, int walks, std::uint64_t seed) {
    return EstimatedSearchNodes(tables, walks, seed) * tables.WindowWords;
}

// The further walks of a turn within reach of the best, in runs of their
// own so that threads share them out also when only one turn is within
// reach; each run's seed is fixed, so the choice does not depend on the
// number of threads.
struct WalkRun {
    Candidate* Turn;
    int Seed;
    double LogCost = 0.0;
};

// The estimate of every turn on the threads, in one go: first the tables of
// each turn, then its first walks (a thread that takes them up while another
// still builds the tables waits), then, once the last first look is in, the
// further walks of the turns within reach.
class TurnEstimates {
public:
    TurnEstimates(std::vector<Candidate>& candidates, PieceSet pieces)
        : candidates_(candidates),
          pieces_(pieces),
          built_(std::make_unique<std::atomic<bool>[]>(candidates.size())),
          firstLooksLeft_(candidates.size()) {}

    void Run(int threads) {
        const std::size_t steps = 2 * candidates_.size();
        RunOnWorkers(static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), steps)),
                     [&](int) {
                         for (std::size_t i = nextStep_++; i < steps; i = nextStep_++) {
                             if (i < candidates_.size())
                                 Build(i);
                             else
                                 FirstLook(i - candidates_.size());
                         }
                         runsReady_.wait(false, std::memory_order_acquire);
                         for (std::size_t i = nextRun_++; i < runs_.size(); i = nextRun_++) Walk(runs_[i]);
                     });
        for (std::size_t first = 0; first < runs_.size(); first += MoreWalkRuns) {
            double logSum = 0.0;
            for (std::size_t r = 0; r < MoreWalkRuns; ++r) logSum += runs_[first + r].LogCost;
            Candidate& c = *runs_[first].Turn;
            c.Cost = (c.Cost * FirstWalks + std::exp(logSum / MoreWalkRuns) * MoreWalks) / (FirstWalks + MoreWalks);
        }
    }

private:
    void Build(std::size_t i) {
        Candidate& c = candidates_[i];
        try {
            auto tables = std::make_unique<SearchTables>();
            tables->Build(c.Cells, pieces_, c.Orientations);
            c.Tables = std::move(tables);
        } catch (const std::length_error&) {
            // Left out: another turn may have shorter strips.
            c.Failure = std::current_exception();
        }
        built_[i].store(true, std::memory_order_release);
        built_[i].notify_all();
    }

    void FirstLook(std::size_t i) {
        built_[i].wait(false, std::memory_order_acquire);
        Candidate& c = candidates_[i];
        if (c.Tables) c.Cost = CostOf(*c.Tables, FirstWalks, 1);
        if (--firstLooksLeft_ > 0) return;
        double best = std::numeric_limits<double>::infinity();
        for (const Candidate& other : candidates_) best = std::min(best, other.Cost);
        for (Candidate& other : candidates_)
            if (other.Tables && other.Cost <= best * WithinReach)
                for (int r = 0; r < MoreWalkRuns; ++r) runs_.push_back({&other, 2 + r});
        runsReady_.store(true, std::memory_order_release);
        runsReady_.notify_all();
    }

    static void Walk(WalkRun& run) {
        const auto seed = static_cast<std::uint64_t>(run.Seed);
        run.LogCost = std::log(CostOf(*run.Turn->Tables, MoreWalks / MoreWalkRuns, seed));
    }

    std::vector<Candidate>& candidates_;
    PieceSet pieces_;
    std::unique_ptr<std::atomic<bool>[]> built_;
    std::atomic<std::size_t> nextStep_{0};
    std::atomic<std::size_t> firstLooksLeft_;
    std::vector<WalkRun> runs_;
    std::atomic<bool> runsReady_{false};
    std::atomic<std::size_t> nextRun_{0};
};

}  // namespace

FastestTurn FastestTurnOf(const std::vector<GridPosition>& cells, PieceSet pieces, const OrientationSets& orientations,
                          int threads, TurnOrientations each) {
    std::vector<Candidate> candidates;
    for (const BoardTransform& transform : AllBoardTransforms()) {
        std::vector<GridPosition> moved = TransformedCells(cells, transform);
        // A symmetry of the board gives the same cells again: its search,
        // with the orientations mapped along, costs about the same.
        if (std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) { return c.Cells == moved; }))
            continue;
        OrientationSets turned = TransformedOrientations(orientations, transform);
        if (each == TurnOrientations::ReducedOnTurn)
            turned = ReducedBySymmetries(Symmetries(moved), pieces, turned).Orientations;
        candidates.push_back({transform, std::move(moved), turned, nullptr, {}});
    }
    if (candidates.size() == 1) {
        auto tables = std::make_unique<SearchTables>();
        tables->Build(candidates.front().Cells, pieces, candidates.front().Orientations);
        return {candidates.front().Transform, std::move(tables)};
    }
    TurnEstimates(candidates, pieces).Run(threads);
    Candidate* chosen = &candidates.front();
    for (Candidate& c : candidates)
        if (c.Tables && (!chosen->Tables || c.Cost < chosen->Cost)) chosen = &c;
    // No turn fits the search: the board as it is tells why.
    if (!chosen->Tables) std::rethrow_exception(candidates.front().Failure);
    return {chosen->Transform, std::move(chosen->Tables)};
}

}  // namespace tessalune
