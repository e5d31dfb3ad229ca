#pragma once

// The search itself: depth-first, always on the first free cell, pieces by
// number and orientations in table order, exactly as the plain pass loop
// tries them, but on sets of bits (see search_tables.h).
//
// It skips branches that cannot hold a covering, without changing the order
// of what it does find: a placement after which the next free cell has no
// fitting placement at all, and one that leads to a state searched before
// without a covering (DeadEnds). A skipped placement is never made: it is
// neither removed nor reported.
//
// What happens at each step is told to an observer that the caller supplies
// (the search session of the window, a counter, a collector of coverings).

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>

#include "search/cell_set.h"
#include "search/dead_ends.h"
#include "search/search_tables.h"

namespace tessalune {

// What the search tells its observer. Depths count the pieces on the board.
// Every member but Descends and Exhausted returns true to end the search at
// that point, false to go on.
template <class T>
concept SearchObserver = requires(T& observer, int depth, int anchor, int via) {
    // May the placement just found, which would make the depth, be made?
    // False skips it as if it did not fit.
    { observer.Descends(depth) } -> std::convertible_to<bool>;
    // A placement made on the anchor cell (via: its index among the
    // placements there); the depth is now depth.
    { observer.Placed(depth, anchor, via) } -> std::convertible_to<bool>;
    // This placement completes a covering with depth pieces; it counts as
    // made, reported and removed again.
    { observer.Covering(depth, anchor, via) } -> std::convertible_to<bool>;
    // The board has no free cell before its last cell: covered already.
    { observer.CoveringAtRoot() } -> std::convertible_to<bool>;
    // The last placement removed; the depth is now depth.
    { observer.Removed(depth) } -> std::convertible_to<bool>;
    // Every possibility has been tried.
    observer.Exhausted();
};

// One node of the search tree: the board with some pieces placed. The search
// keeps the nodes of the current path; the observer reads the placements from
// them (placement d sits on Nodes[d - 1].Cell and is Nodes[d].Via there).
// All fields but Candidates are set when the node is made. Deeper than the
// current node, each entry keeps the last node made at that depth, all of
// whose placements have been tried (Initial is 0 where no node was made in
// this search).
struct SearchNode {
    CellSet Covered;               // the covered cells, and every index past the board's cells
    std::uint64_t Initial = 0;     // all fitting placements on Cell
    std::uint64_t Candidates = 0;  // those still to try (saved when a child is made)
    std::int64_t Found = 0;        // coverings found before this node
    std::int32_t Cell = 0;         // the first free cell: where the next piece goes
    std::uint32_t Unused = 0;      // pieces not on the board, bit p - 1 for piece p
    std::int32_t Via = 0;          // the placement that made this node, on the parent's cell
};

using SearchPath = std::array<SearchNode, PieceCount + 1>;

// The first free cell of the covered set. False when no free cell lies
// before the last board cell: the scan of the pass loop has reached it and
// the board counts as covered.
inline bool AdvanceToFreeCell(const SearchTables& tables, const CellSet& covered, std::int32_t& cell) {
    cell = covered.FirstMissing();
    return cell < tables.CellCount - 1;
}

template <SearchObserver Observer>
void RunSearch(const SearchTables& tables, SearchPath& nodes, DeadEnds& deadEnds, Observer& observer) {
    CellSet covered = tables.Outside;
    std::int32_t cell = 0;
    std::uint32_t unused = tables.Pieces;
    nodes.fill(SearchNode{});
    deadEnds.Clear();
    if (!AdvanceToFreeCell(tables, covered, cell)) {
        if (!observer.CoveringAtRoot()) observer.Exhausted();
        return;
    }
    std::uint64_t candidates = tables.Candidates(cell, covered, unused);
    nodes[0].Covered = covered;
    nodes[0].Initial = candidates;
    nodes[0].Cell = cell;
    nodes[0].Unused = unused;
    int depth = 0;
    std::int64_t found = 0;

    for (;;) {
        if (candidates == 0) {
            if (depth == 0) {
                observer.Exhausted();
                return;
            }
            if (DeadEnds::KeepsDepth(depth) && nodes[static_cast<std::size_t>(depth)].Found == found)
                deadEnds.Add(covered, unused);
            --depth;
            const SearchNode& parent = nodes[static_cast<std::size_t>(depth)];
            covered = parent.Covered;
            candidates = parent.Candidates;
            cell = parent.Cell;
            unused = parent.Unused;
            if (observer.Removed(depth)) return;
            continue;
        }
        const int via = std::countr_zero(candidates);
        candidates &= candidates - 1;
        const CellSet placed = covered | tables.PlacementCells(cell, via);

        std::int32_t nextCell = 0;
        if (!AdvanceToFreeCell(tables, placed, nextCell)) {
            ++found;
            if (observer.Covering(depth + 1, cell, via)) return;
            continue;
        }
        // Skip the placement when the next cell takes no piece or when its
        // state is a known dead end.
        const std::uint32_t nextUnused = unused & tables.Placement(cell, via).Keep;
        const std::uint64_t nextCandidates = tables.Candidates(nextCell, placed, nextUnused);
        if (nextCandidates == 0) continue;
        if (DeadEnds::KeepsDepth(depth + 1) && deadEnds.Contains(placed, nextUnused)) continue;
        if (!observer.Descends(depth + 1)) continue;

        nodes[static_cast<std::size_t>(depth)].Candidates = candidates;
        const int anchor = cell;
        ++depth;
        SearchNode& child = nodes[static_cast<std::size_t>(depth)];
        child.Covered = placed;
        child.Initial = nextCandidates;
        child.Found = found;
        child.Cell = nextCell;
        child.Unused = nextUnused;
        child.Via = via;
        cell = nextCell;
        covered = placed;
        unused = nextUnused;
        candidates = nextCandidates;
        if (observer.Placed(depth, anchor, via)) return;
    }
}

}  // namespace tessalune
