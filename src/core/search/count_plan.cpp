#include "search/count_plan.h"

#include "catalogue/orbit_reduction.h"
#include "search/bitboard/search_engine.h"
#include "search/exact_cover/kind_coverings.h"
#include "search/turn/fastest_turn.h"

namespace tessalune {

namespace {

// A board whose coverings all cover every cell (those of a number of cells
// that is a multiple of six) has none when a part of it cannot be covered.
bool KnownUncoverable(const BoardDefinition& board) {
    return CellCount(board) % PieceCells == 0 && UncoverablePart(board) != 0;
}

// The coverings with the orientations reduced by the board's symmetries,
// counted on whichever turn of the board is searched fastest, each turn
// reduced by its own symmetries (the same number of them, the reduction of
// the board as it is tells), so that the choice does not depend on how the
// board is drawn: for a board with six cells for each piece only (on
// others the search may leave the last cell free, and which cell is last
// depends on the turn).
CountPlan ReducedPlan(const BoardDefinition& board, const OrientationSets& orientations,
                      const OrbitReduction& reduction, bool distinct, int threads) {
    CountPlan plan;
    plan.Tables =
        FastestTurnOf(board.Cells, board.Pieces, orientations, threads, TurnOrientations::ReducedOnTurn).Tables;
    if (!distinct) plan.Multiplier = reduction.Symmetries;
    return plan;
}

CountPlan CountPlanOf(const BoardDefinition& board, const OrientationSets& orientations) {
    CountPlan plan;
    plan.Tables = std::make_unique<SearchTables>();
    plan.Tables->Build(board.Cells, board.Pieces, orientations);
    return plan;
}

}  // namespace

CountPlan PlanCount(const BoardDefinition& board, bool distinct, int threads, ProgressGauge* gauge) {
    if (const std::optional<BoardDefinition> classic = AsHexiamondBoard(board))
        return PlanCount(*classic, distinct, threads, gauge);
    if (HasPieceKinds(board)) {
        CountPlan plan;
        plan.Counted = distinct ? CountDistinctKindCoverings(board, threads, gauge)
                              : CountKindCoverings(board, threads, gauge);
        return plan;
    }
    if (KnownUncoverable(board)) return {};
    if (!distinct) {
        const OrientationSets orientations = SetsOfCounts(SearchedOrientations(board));
        // Reduced by the board's symmetries where they allow it (see
        // orbit_reduction.h), and multiplied back.
        if (CoversWithEveryPiece(board))
            return ReducedPlan(board, orientations,
                               ReducedBySymmetries(Symmetries(board.Cells), board.Pieces, orientations), false,
                               threads);
        return CountPlanOf(board, orientations);
    }
    const OrientationSets every = SetsOfCounts(Pieces().OrientCount);
    std::vector<BoardSymmetry> symmetries = Symmetries(board.Cells);
    // Every symmetry keeps the set of all orientations: when a piece turns
    // with each of them, no covering maps onto itself and the reduced count
    // is that of the distinct coverings.
    if (CoversWithEveryPiece(board)) {
        const OrbitReduction reduction = ReducedBySymmetries(symmetries, board.Pieces, every);
        if (reduction.Symmetries == static_cast<int>(symmetries.size()))
            return ReducedPlan(board, every, reduction, true, threads);
    }
    CountPlan plan = CountPlanOf(board, every);
    // The identity maps every covering onto itself.
    plan.LeastImageUnder.assign(symmetries.begin() + 1, symmetries.end());
    return plan;
}

CountingObserver CountingObserverOf(const CountPlan& plan, const SearchPath& path,
                                    std::optional<LeastImageTest>& leastImage, ProgressGauge* gauge) {
    if (plan.LeastImageUnder.empty()) return CountingObserver(path, nullptr, gauge);
    leastImage.emplace(*plan.Tables, plan.LeastImageUnder);
    return CountingObserver(path, &*leastImage, gauge);
}

}  // namespace tessalune
