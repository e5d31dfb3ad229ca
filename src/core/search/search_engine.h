#pragma once

// The search itself: depth-first, always on the first free cell, pieces by
// number and orientations in table order, exactly as the plain pass loop
// tries them, but on a window of bits (see search_tables.h).
//
// It skips branches that cannot hold a covering, without changing the order
// of what it does find: a placement after which the next free cell has no
// fitting placement at all, (when every covering covers every cell) one that
// leaves a free cell or a pair of free cells walled in, and one that leads to
// a state searched before without a covering (DeadEnds). A skipped placement
// is never made: it is neither removed nor reported.
//
// What happens at each step is told to an observer that the caller supplies
// (the search session of the window, a counter, a collector of coverings).

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>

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
    std::uint64_t Window = 0;      // cells Cell .. Cell + 63, set bits covered or outside
    std::uint64_t Initial = 0;     // all fitting placements on Cell
    std::uint64_t Candidates = 0;  // those still to try (saved when a child is made)
    std::int64_t Found = 0;        // coverings found before this node
    std::int32_t Cell = 0;         // the first free cell: where the next piece goes
    std::uint32_t Unused = 0;      // pieces not on the board, bit p - 1 for piece p
    std::int32_t Via = 0;          // the placement that made this node, on the parent's cell
};

using SearchPath = std::array<SearchNode, PieceCount + 1>;

// True when some free cell in the window can never be covered: a free cell
// with no free neighbour, or two free cells that are each other's only free
// neighbour. Cells before the window's start must all be covered.
inline bool HasDeadRegion(std::uint64_t window, const WindowStart& start) {
    const std::uint64_t free = ~window;
    // Bit j: the neighbour of cell j across that edge is free. Every cell has
    // neighbours a row before and a row after it; a down cell (even row) also
    // one a row and a cell after it, an up cell one a row and a cell before it.
    constexpr int Row = RowLength;
    constexpr int Diagonal = RowLength + 1;
    const std::uint64_t after = free >> Row;
    const std::uint64_t before = free << Row;
    const std::uint64_t third = ((free >> Diagonal) & start.EvenRows) | ((free << Diagonal) & start.OddRows);
    // The cells whose neighbours all lie inside the window.
    constexpr std::uint64_t Inside = (1ull << (WindowBits - Diagonal)) - 1;
    const std::uint64_t freeInside = free & Inside;
    if ((freeInside & ~(after | before | third)) != 0) return true;
    // A cell with one free neighbour, which has no other: a pair.
    const std::uint64_t oneFree = freeInside & (after ^ before ^ third) & ~(after & before & third);
    const std::uint64_t nextToOneFree = (oneFree >> Row) | (oneFree << Row) | ((oneFree >> Diagonal) & start.EvenRows) |
                                        ((oneFree << Diagonal) & start.OddRows);
    return (oneFree & nextToOneFree) != 0;
}

// Moves a window on to the first free cell at or after its start. Returns
// false when no free cell lies before the last board cell: the scan of the
// pass loop has reached it and the board counts as covered.
inline bool AdvanceToFreeCell(const SearchTables& tables, std::int32_t& cell, std::uint64_t& window) {
    while (window == ~0ull) {  // only past the last board cell or across a long gap
        if (cell >= tables.LastCell) return false;
        cell += WindowBits;  // no placement reaches that far, so only the outside cells remain
        window = tables.Starts[static_cast<std::size_t>(cell)].Outside;
    }
    const int skip = std::countr_zero(~window);
    cell += skip;
    window = (window >> skip) | tables.Starts[static_cast<std::size_t>(cell)].Outside;
    return cell < tables.LastCell;
}

template <SearchObserver Observer>
void RunSearch(const SearchTables& tables, SearchPath& nodes, DeadEnds& deadEnds, Observer& observer) {
    std::int32_t cell = 1;
    std::uint64_t window = tables.Starts[1].Outside;
    std::uint32_t unused = AllPieces;
    nodes.fill(SearchNode{});
    deadEnds.Clear();
    if (!AdvanceToFreeCell(tables, cell, window)) {
        if (!observer.CoveringAtRoot()) observer.Exhausted();
        return;
    }
    const ParityTables* onCell = &tables.TablesAt(cell);  // the placements on cell
    std::uint64_t candidates = SearchTables::Candidates(*onCell, window, unused);
    nodes[0].Window = window;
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
                deadEnds.Add(cell, window, unused);
            --depth;
            const SearchNode& parent = nodes[static_cast<std::size_t>(depth)];
            window = parent.Window;
            candidates = parent.Candidates;
            cell = parent.Cell;
            unused = parent.Unused;
            onCell = &tables.TablesAt(cell);
            if (observer.Removed(depth)) return;
            continue;
        }
        const int via = std::countr_zero(candidates);
        candidates &= candidates - 1;
        const CandidatePlacement& placement = onCell->Placements[static_cast<std::size_t>(via)];
        const std::uint64_t placed = window | placement.Cells;

        std::int32_t nextCell = cell;
        std::uint64_t nextWindow = placed;
        if (!AdvanceToFreeCell(tables, nextCell, nextWindow)) {
            ++found;
            if (observer.Covering(depth + 1, cell, via)) return;
            continue;
        }
        // Skip the placement when the next cell takes no piece, when it walls
        // in a free cell or pair, or when its state is a known dead end.
        const std::uint32_t nextUnused = unused & placement.Keep;
        const ParityTables* onNextCell = &tables.TablesAt(nextCell);
        const std::uint64_t nextCandidates = SearchTables::Candidates(*onNextCell, nextWindow, nextUnused);
        if (nextCandidates == 0) continue;
        if (tables.PrunesDeadRegions &&
            HasDeadRegion(placed, tables.Starts[static_cast<std::size_t>(cell)]))
            continue;
        if (DeadEnds::KeepsDepth(depth + 1) && deadEnds.Contains(nextCell, nextWindow, nextUnused)) continue;
        if (!observer.Descends(depth + 1)) continue;

        nodes[static_cast<std::size_t>(depth)].Candidates = candidates;
        const int anchor = cell;
        ++depth;
        SearchNode& child = nodes[static_cast<std::size_t>(depth)];
        child.Window = nextWindow;
        child.Initial = nextCandidates;
        child.Found = found;
        child.Cell = nextCell;
        child.Unused = nextUnused;
        child.Via = via;
        cell = nextCell;
        onCell = onNextCell;
        window = nextWindow;
        unused = nextUnused;
        candidates = nextCandidates;
        if (observer.Placed(depth, anchor, via)) return;
    }
}

}  // namespace tessalune
