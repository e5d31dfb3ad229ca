#pragma once

// Follows the bitboard search for a SearchSession: tells the listener where a
// plain pass-by-pass search would let a window look (a change near the root,
// the progress when a removal leaves fewer than six pieces, the report of
// each covering) and, at each of those points, writes into the session's
// state what such a search would hold there: the cells, the pieces in use,
// the stack and the count. Between those points the state is left as it is.
//
// Above the top of the stack the pass loop leaves the last placement it made
// at each depth, skipped ones included. The path of nodes gives those too: a
// node tries all its fitting placements before it is left, so at a point
// where every node deeper than the current one has been left, the entry for
// depth d is the highest placement of the last node made at depth d - 1.

#include <bit>
#include <cstdint>

#include "catalogue/bounded_array.h"
#include "search/bitboard/search_engine.h"
#include "search/bitboard/search_tables.h"
#include "session/report_points.h"
#include "session/search_session.h"

namespace tessalune {

class SessionObserver {
public:
    SessionObserver(SearchSession& session, SessionListener& listener, const SearchTables& tables,
                    const SearchPath& path);

    static bool Descends(int) { return true; }
    bool Placed(int depth, int anchor, int via) {
        if (depth - 1 < report_points::TopDepth) return PlacedNearRoot(depth, anchor, via);
        return false;  // nothing outside the search ran, so no stop can have been requested
    }
    bool Covering(int depth, int anchor, int via);
    bool CoveringAtRoot();
    bool Removed(int depth) {
        if (depth >= report_points::ProgressDepth && --pollCountdown_ != 0) return false;
        return AfterRemoval(depth, PathPlacement(depth + 1));
    }
    void Exhausted();

private:
    // A placement as the search keeps it: its anchor and its index among the
    // placements there, packed into one number; NoPlacement for none.
    using PackedPlacement = std::int32_t;
    static constexpr PackedPlacement NoPlacement = -1;
    static constexpr PackedPlacement Pack(int anchor, int via) { return anchor << 6 | via; }
    static constexpr int AnchorOf(PackedPlacement made) { return made >> 6; }
    const CandidatePlacement& PlacementOf(PackedPlacement made) const { return tables_.Placement(AnchorOf(made), made & 63); }

    const SearchNode& Node(int depth) const { return path_[static_cast<std::size_t>(depth)]; }
    // The placement that made the node at depth d.
    PackedPlacement PathPlacement(int d) const { return Pack(Node(d - 1).Cell, Node(d).Via); }
    // The last placement the node at depth d tried, once it has been left.
    PackedPlacement LastTriedBy(int d) const {
        const std::uint64_t tried = Node(d).Initial;
        return tried == 0 ? NoPlacement : Pack(Node(d).Cell, 63 - std::countl_zero(tried));
    }
    // The placement the node at depth d - 1 tried before via, if any.
    PackedPlacement TriedBefore(int d, int via) const {
        const std::uint64_t before = Node(d - 1).Initial & ((1ull << via) - 1);
        return before == 0 ? NoPlacement : Pack(Node(d - 1).Cell, 63 - std::countl_zero(before));
    }

    // The cells: the path's first pathDepth placements, then the extra one if given.
    void ShowBoard(int pathDepth, PackedPlacement extra = NoPlacement);
    void Lay(PackedPlacement made, bool on);
    // The pieces in use: those of the path's first pathDepth placements and the extra one.
    void ShowUsed(int pathDepth, PackedPlacement extra = NoPlacement);
    // One stack entry; NoPlacement leaves it as it is.
    void ShowEntry(int d, PackedPlacement made);
    // The stack with the path's first depth placements, the given entry above
    // them, and above that what the nodes left (all of them left by now).
    void ShowStack(int depth, PackedPlacement aboveTop);
    // Everything after a removal that left depth pieces.
    void ShowAfterRemoval(int depth, PackedPlacement removed);

    bool PlacedNearRoot(int depth, int anchor, int via);
    // The end of a pass that removed a placement and left depth pieces.
    bool AfterRemoval(int depth, PackedPlacement removed);

    // A covering found: counted and reported; the listener may ask to stop.
    void Report();

    SearchSession& session_;
    SearchState& state_;
    SessionListener& listener_;
    const SearchTables& tables_;
    const SearchPath& path_;

    // By depth: what this search wrote into each stack entry, and the
    // placements the cells hold, in order.
    using PlacementsByDepth = BoundedArray<PackedPlacement, 1, PieceCount>;
    PlacementsByDepth onStack_;
    PlacementsByDepth onBoard_;
    int onBoardCount_ = 0;
    unsigned used_ = 0;  // the pieces marked in use, bit p - 1
    int pollCountdown_ = report_points::ProgressPollInterval;
};

}  // namespace tessalune
