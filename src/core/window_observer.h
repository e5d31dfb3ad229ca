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
    struct TShown {
        std::int32_t Cell = 0;
        std::int32_t Piece = 0;
        std::int32_t Orient = 0;
        friend bool operator==(const TShown&, const TShown&) = default;
    };
    // A placement as the search keeps it: its anchor and its index there.
    struct TMade {
        std::int32_t Anchor = -1;  // -1: none made at that depth in this search
        std::int32_t Via = 0;
    };

    void Record(int depth, int anchor, int via) { made_[static_cast<std::size_t>(depth)] = {anchor, via}; }
    TShown Describe(TMade made) const;
    // Puts the path's first placements, then the extra one if given, into target_.
    void SetTarget(int pathDepth, TMade extra);
    void SetTarget(int pathDepth) { SetTarget(pathDepth, TMade{-1, 0}); }
    // Brings the solver in line with target_: Board shows its first boardCount
    // placements, PieceUsed and the stacks its first stackCount, and stack
    // entries above that the last placement made at each depth.
    void Show(int boardCount, int stackCount);
    bool PlacedNearRoot(int depth);
    // The end of a pass that removed a piece and left depth pieces.
    bool AfterRemoval(int depth);
    bool Stopped(int depth);

    TSolver& solver_;
    TSearchWindow& window_;
    TSearchCursor& cursor_;
    const TSearchTables& tables_;
    const TSearchPath& path_;

    std::array<TMade, PieceCount + 1> made_{};
    std::array<TShown, PieceCount + 1> target_{};
    std::array<TShown, PieceCount + 1> onBoard_{};  // what Board holds, in order
    int onBoardCount_ = 0;
    int pollCountdown_ = TSolver::EventPollInterval;
};

}  // namespace tessalune
