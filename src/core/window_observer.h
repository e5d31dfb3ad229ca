#pragma once

// Follows the bitboard search for TSolver::Solve: talks to the window where
// the plain pass loop does (a repaint near the root, event processing when a
// removal leaves fewer than six pieces, the report of each covering) and, at
// each of those points, writes into the solver what the pass loop would hold
// there: Board, PieceUsed, the stacks and the count. Between those points the
// solver's arrays are left as they are.

#include <array>
#include <cstdint>

#include "search_engine.h"
#include "search_tables.h"
#include "solver.h"

namespace tessalune {

class TWindowObserver {
public:
    static constexpr bool RecordsSkips = true;

    TWindowObserver(TSolver& solver, TSearchWindow& window, TSearchCursor& cursor,
                    const TSearchTables& tables, const TSearchPath& path);

    // Window work is rationed by depth as in the pass loop: repaints only near
    // the root, event processing only when a removal leaves fewer than six pieces.
    static constexpr int RepaintDepth = 3;
    static constexpr int ProcessMessagesDepth = 6;

    void Skipped(int depth, int anchor, int via) { Record(depth, anchor, via); }
    static bool Descends(int) { return true; }
    bool Placed(int depth) {
        if (depth - 1 < RepaintDepth) return PlacedNearRoot(depth);
        Record(depth, path_[static_cast<std::size_t>(depth - 1)].Cell, path_[static_cast<std::size_t>(depth)].Via);
        return false;  // nothing outside the search ran, so StopFlag is as it was
    }
    bool Covering(int depth, int anchor, int via);
    bool CoveringAtRoot();
    bool Removed(int depth) {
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

    void Record(int depth, int anchor, int via) { made_[static_cast<std::size_t>(depth)] = Made(anchor, via); }
    // Puts the path's first placements, then the extra one if given, into target_.
    void SetTarget(int pathDepth, TMade extra = NoPlacement);
    // Brings the solver in line with target_: Board shows its first boardCount
    // placements, PieceUsed and the stacks its first stackCount, and stack
    // entries above that the last placement made at each depth. Writes only
    // what changed since the last time.
    void Show(int boardCount, int stackCount);
    void Lay(TMade made, bool on);
    bool PlacedNearRoot(int depth);
    // The end of a pass that removed a piece and left depth pieces.
    bool AfterRemoval(int depth);
    bool Stopped(int depth);

    TSolver& solver_;
    TSearchWindow& window_;
    TSearchCursor& cursor_;
    const TSearchTables& tables_;
    const TSearchPath& path_;

    std::array<TMade, PieceCount + 1> made_;    // the last placement made at each depth
    std::array<TMade, PieceCount + 1> target_;
    std::array<TMade, PieceCount + 1> onBoard_;  // what Board holds, in order
    int onBoardCount_ = 0;
    std::array<TMade, PieceCount + 1> onStacks_;  // what this search wrote into each stack entry
    unsigned used_ = 0;                           // the pieces marked in PieceUsed, bit p - 1
    int pollCountdown_ = TSolver::EventPollInterval;
};

}  // namespace tessalune
