#pragma once

// Follows the bitboard search for TSolver::Solve: talks to the window where
// the plain pass loop does (a repaint near the root, event processing when a
// removal leaves fewer than six pieces, the report of each covering) and, at
// each of those points, writes into the solver what the pass loop would hold
// there: Board, PieceUsed, the stacks and the count. Between those points the
// solver's arrays are left as they are.
//
// Above the top of the stacks the pass loop leaves the last placement it made
// at each depth, skipped ones included. The path of nodes gives those too: a
// node tries all its fitting placements before it is left, so at a point
// where every node deeper than the current one has been left, the entry for
// depth d is the highest placement of the last node made at depth d - 1.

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
        return false;  // nothing outside the search ran, so StopFlag is as it was
    }
    bool Covering(int depth, int anchor, int via);
    bool CoveringAtRoot();
    bool Removed(int depth) {
        if (depth >= ProcessMessagesDepth && --pollCountdown_ != 0) return false;
        return AfterRemoval(depth, PathPlacement(depth + 1));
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

    const TSearchNode& Node(int depth) const { return path_[static_cast<std::size_t>(depth)]; }
    // The placement that made the node at depth d.
    TMade PathPlacement(int d) const { return Made(Node(d - 1).Cell, Node(d).Via); }
    // The last placement the node at depth d tried, once it has been left.
    TMade LastTriedBy(int d) const {
        const std::uint64_t tried = Node(d).Initial;
        return tried == 0 ? NoPlacement : Made(Node(d).Cell, 63 - std::countl_zero(tried));
    }
    // The placement the node at depth d - 1 tried before via, if any.
    TMade TriedBefore(int d, int via) const {
        const std::uint64_t before = Node(d - 1).Initial & ((1ull << via) - 1);
        return before == 0 ? NoPlacement : Made(Node(d - 1).Cell, 63 - std::countl_zero(before));
    }

    // Board: the path's first pathDepth placements, then the extra one if given.
    void ShowBoard(int pathDepth, TMade extra = NoPlacement);
    void Lay(TMade made, bool on);
    // PieceUsed: the pieces of the path's first pathDepth placements and the extra one.
    void ShowUsed(int pathDepth, TMade extra = NoPlacement);
    // One stack entry; NoPlacement leaves it as it is.
    void ShowEntry(int d, TMade made);
    // The stacks with the path's first depth placements, the given entry above
    // them, and above that what the nodes left (all of them left by now).
    void ShowStacks(int depth, TMade aboveTop);
    // Everything after a removal that left depth pieces.
    void ShowAfterRemoval(int depth, TMade removed);

    bool PlacedNearRoot(int depth, int anchor, int via);
    // The end of a pass that removed a placement and left depth pieces.
    bool AfterRemoval(int depth, TMade removed);

    TSolver& solver_;
    TSearchWindow& window_;
    TSearchCursor& cursor_;
    const TSearchTables& tables_;
    const TSearchPath& path_;

    std::array<TMade, PieceCount + 1> onStacks_;  // what this search wrote into each stack entry
    std::array<TMade, PieceCount + 1> onBoard_;   // what Board holds, in order
    int onBoardCount_ = 0;
    unsigned used_ = 0;  // the pieces marked in PieceUsed, bit p - 1
    int pollCountdown_ = TSolver::EventPollInterval;
};

}  // namespace tessalune
