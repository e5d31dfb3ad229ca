#include "listed_coverings.h"

#include "search/coverings.h"
#include "search/distinct_coverings.h"
#include "usage_error.h"

namespace tessalune::cli {

void CheckSelection(const BoardDefinition& board, const CoveringSelection& selection) {
    if (selection.Order.Order != ListOrder::Board && selection.Distinct)
        throw UsageError("--distinct lists in board order only: the least of each set's images");
    if (selection.Order.Order != ListOrder::Board && !SearchedAsPieceKinds(board))
        throw UsageError("--order fast and --random list boards of other pieces than hexiamonds each at most "
                         "once, turned over freely and none placed in advance; this board lists in board order, "
                         "which is fast for it");
}

std::int64_t ForEachSelectedCovering(const BoardDefinition& board, const CoveringSelection& selection, int threads,
                                     const ProgressOutput& progress, const CoveringCalls& calls) {
    // Comes before the limit is looked at, so an impossible selection is an error even with a
    // limit of 0.
    CheckSelection(board, selection);
    const std::optional<std::int64_t> limit = selection.Limit;
    // Needed because the limit is otherwise tested only after a covering has been passed on.
    if (limit && *limit <= 0) return 0;
    std::int64_t passed = 0;
    // After each call: whether it and the limit leave room for another.
    const auto more = [&](bool goOn) {
        // Counts the covering even when the call returned false. With a limit of 2 the first call
        // leaves passed at 1 and goes on; the second makes it 2 and stops.
        ++passed;
        return goOn && (!limit || passed < *limit);
    };
    const auto kinds = [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
        return more(calls.Kinds(options, covering));
    };
    const auto hexiamonds = [&](const BoardDefinition& on, const Covering& covering) {
        return more(calls.Hexiamonds(on, covering));
    };
    if (selection.Distinct) {
        ProgressDisplay display(progress, board.Name + ", distinct");
        ForEachDistinctListedCovering(board, {hexiamonds, kinds}, display.Gauge());
        return passed;
    }
    ProgressDisplay display(progress, board.Name);
    if (SearchedAsPieceKinds(board)) {
        ForEachKindCovering(board, kinds, display.Gauge(), selection.Order);
        return passed;
    }
    // These searches give the covering alone, so the board is added here.
    const auto found = [&](const Covering& covering) { return hexiamonds(board, covering); };
    // All of them: found the fastest way and sorted. A few: the ordered
    // search stops at the last one wanted.
    if (limit)
        ForEachCovering(board, found, display.Gauge(), threads);
    else
        ForAllCoverings(board, found, display.Gauge(), threads);
    return passed;
}

}  // namespace tessalune::cli
