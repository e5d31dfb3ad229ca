#pragma once

// Follows the bitboard search for TSolver::Solve: talks to the window where
// the plain pass loop does (a repaint near the root, event processing when a
// removal leaves fewer than six pieces, the report of each covering) and, at
// each of those points, writes into the solver what the pass loop would hold
// there: Board, PieceUsed, the stacks and the count. Between those points the
// solver's arrays are left as they are.

#include <array>
#include <bit>
#include <cstdint>

#include "search_engine.h"
#include "search_tables.h"
#include "solver.h"

namespace tessalune {

class TWindowObserver {
public:
    TWindowObserver(TSolver& solver, TSearchWindow& window, TSearchCursor& cursor,
                    const TSearchTables& tables, const TSearchPath& path);

    // Window work is rationed by depth as in the pass loop: repaints only near
    // the root, event processing only when a removal leaves fewer than six pieces.
    static constexpr int RepaintDepth = 3;
    static constexpr int ProcessMessagesDepth = 6;

    static bool Descends(int) { return true; }
    bool Placed(int depth, int anchor, int via) {
        if (depth - 1 < RepaintDepth) return PlacedNearRoot(depth, anchor, via);
        Record(depth, anchor, via);
        return false;  // nothing outside the search ran, so StopFlag is as it was
    }
    bool Covering(int depth, int anchor, int via);
    bool CoveringAtRoot();
    bool Removed(int depth) {
        NoteLastTried(depth + 1);
        if (depth >= ProcessMessagesDepth && --pollCountdown_ != 0) return false;
        return AfterRemoval(depth);
    }
    void Exhausted();

private:
    // A placement as the search keeps it: its anchor and its index among the
    // placements there, packed into one number; NoPlacement for none.
    using TMade = std::int32_t;
    static constexpr TMade NoPlacement = -1;
    static constexpr TMade Made(int anchor, int via) { return anchor << 6 | via; }
    static constexpr int AnchorOf(TMade made) { return made >> 6; }
    const TPlacement& PlacementOf(TMade made) const { return tables_.Placement(made >> 6, made & 63); }

    // made_ follows the pass loop's stack entries: the last placement made at
    // each depth, including those the search skips (for the entries on the
    // stacks' top and below, that is the path). A node tries all its fitting
    // placements before it is left, so when it is left the last one tried is
    // the highest of them.
    void Record(int depth, int anchor, int via) { made_[static_cast<std::size_t>(depth)] = Made(anchor, via); }
    void NoteLastTried(int nodeDepth) {
        if (nodeDepth >= PieceCount) return;
        const TSearchNode& node = path_[static_cast<std::size_t>(nodeDepth)];
        Record(nodeDepth + 1, node.Cell, 63 - std::countl_zero(node.Initial));
    }
    // Before placement via is made at depth: the ones tried before it there.
    void NoteTriedBefore(int depth, int via) {
        const TSearchNode& node = path_[static_cast<std::size_t>(depth - 1)];
        const std::uint64_t before = node.Initial & ((1ull << via) - 1);
        if (before != 0) Record(depth, node.Cell, 63 - std::countl_zero(before));
    }

    // Brings the solver in line: Board shows the path's first pathDepth
    // placements and then the extra one if given, PieceUsed the pieces of the
    // first stackDepth of them, the stacks made_. Writes only what changed.
    void Show(int pathDepth, int stackDepth, TMade extra = NoPlacement);
    void Lay(TMade made, bool on);
    bool PlacedNearRoot(int depth, int anchor, int via);
    // The end of a pass that removed a piece and left depth pieces.
    bool AfterRemoval(int depth);
    bool Stopped(int depth);

    TSolver& solver_;
    TSearchWindow& window_;
    TSearchCursor& cursor_;
    const TSearchTables& tables_;
    const TSearchPath& path_;

    std::array<TMade, PieceCount + 1> made_;
    std::array<TMade, PieceCount + 1> onStacks_;  // what the stack entries were last set to
    std::array<TMade, PieceCount + 1> onBoard_;  // what Board holds, in order
    int onBoardCount_ = 0;
    unsigned used_ = 0;  // the pieces marked in PieceUsed, bit p - 1
    int pollCountdown_ = TSolver::EventPollInterval;
};

}  // namespace tessalune
