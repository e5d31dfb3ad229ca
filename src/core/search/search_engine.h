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
    SearchWindow Window{};         // the numbers from Cell on, set bits covered or no cell
    std::uint64_t Initial = 0;     // all fitting placements on Cell
    std::uint64_t Candidates = 0;  // those still to try (saved when a child is made)
    std::int64_t Found = 0;        // coverings found before this node
    std::int32_t Cell = 0;         // the first free cell, by its number: where the next piece goes
    std::uint32_t Unused = 0;      // pieces not on the board, bit p - 1 for piece p
    std::int32_t Via = 0;          // the placement that made this node, on the parent's cell
};

using SearchPath = std::array<SearchNode, PieceCount + 1>;

namespace search_detail {

template <int Words>
bool Full(const SearchWindow& w) {
    for (int i = 0; i < Words; ++i)
        if (w[static_cast<std::size_t>(i)] != ~0ull) return false;
    return true;
}

template <int Words>
int FirstFree(const SearchWindow& w) {
    for (int i = 0; i < Words; ++i)
        if (w[static_cast<std::size_t>(i)] != ~0ull) return 64 * i + std::countr_one(w[static_cast<std::size_t>(i)]);
    return 64 * Words;
}

// The window moved on by skip numbers (less than its length), with what lies
// beyond its old end taken from outside.
template <int Words>
void Advance(SearchWindow& w, int skip, const SearchWindow& outside) {
    if constexpr (Words == 1) {
        w[0] = w[0] >> skip | outside[0];
    } else {
        const int words = skip >> 6;
        const int bits = skip & 63;
        for (int i = 0; i < Words; ++i) {
            const int from = i + words;
            const std::uint64_t low = from < Words ? w[static_cast<std::size_t>(from)] : 0;
            const std::uint64_t high = from + 1 < Words ? w[static_cast<std::size_t>(from + 1)] : 0;
            w[static_cast<std::size_t>(i)] = low >> bits | (high << 1) << (63 - bits);
        }
        for (int i = 0; i < Words; ++i) w[static_cast<std::size_t>(i)] |= outside[static_cast<std::size_t>(i)];
    }
}

// Bit j of the result is bit j + offset of the window; 0 beyond its ends.
template <int Words>
inline SearchWindow Shifted(const SearchWindow& w, int offset) {
    SearchWindow result{};
    if constexpr (Words == 1) {
        result[0] = offset >= 0 ? w[0] >> offset : w[0] << -offset;
    } else {
        for (int j = 0; j < Words; ++j) {
            const int from = 64 * j + offset;  // the bit that becomes bit 64 j
            const int word = from >= 0 ? from >> 6 : -1 - ((-from - 1) >> 6);
            const int bits = from - 64 * word;
            const std::uint64_t low = word >= 0 && word < Words ? w[static_cast<std::size_t>(word)] : 0;
            const std::uint64_t high = word + 1 >= 0 && word + 1 < Words ? w[static_cast<std::size_t>(word + 1)] : 0;
            result[static_cast<std::size_t>(j)] = low >> bits | (high << 1) << (63 - bits);
        }
    }
    return result;
}

// True when a free cell in the window can never be covered: a free cell with
// no free neighbour, or two free cells that are each other's only free
// neighbour. The window starts at anchor; all before it is covered.
template <int Words>
inline bool HasDeadRegion(const SearchTables& tables, std::int32_t anchor, const SearchWindow& covered) {
    const auto& groups = tables.GroupCells[static_cast<std::size_t>(anchor)];
    if constexpr (Words == 1) {
        // Bit j of the result: bit j + offset of the bits (both shifts: no branch).
        const auto shifted = [](std::uint64_t bits, int offset) {
            const int right = offset > 0 ? offset : 0;
            return bits >> right << (right - offset);
        };
        const std::uint64_t free = ~covered[0];
        std::uint64_t a = 0, b = 0, c = 0;
        for (int g = 0; g < tables.GroupCount; ++g) {
            const auto& offsets = tables.Groups[static_cast<std::size_t>(g)].Offsets;
            const std::uint64_t mask = groups[static_cast<std::size_t>(g)][0];
            a |= shifted(free, offsets[0]) & mask;
            b |= shifted(free, offsets[1]) & mask;
            c |= shifted(free, offsets[2]) & mask;
        }
        const std::uint64_t freeInside = free & tables.Inside[0];
        if ((freeInside & ~(a | b | c)) != 0) return true;
        const std::uint64_t oneFree = freeInside & (a ^ b ^ c) & ~(a & b & c);
        if (oneFree == 0) return false;
        std::uint64_t nextToOneFree = 0;
        for (int g = 0; g < tables.GroupCount; ++g) {
            const auto& offsets = tables.Groups[static_cast<std::size_t>(g)].Offsets;
            const std::uint64_t mine = oneFree & groups[static_cast<std::size_t>(g)][0];
            nextToOneFree |= shifted(mine, -offsets[0]) | shifted(mine, -offsets[1]) | shifted(mine, -offsets[2]);
        }
        return (oneFree & nextToOneFree) != 0;
    }
    SearchWindow free{};
    for (int i = 0; i < Words; ++i) free[static_cast<std::size_t>(i)] = ~covered[static_cast<std::size_t>(i)];
    // Bit j of freeAcross[e]: cell j's neighbour across edge e is free.
    std::array<SearchWindow, 3> freeAcross{};
    for (int g = 0; g < tables.GroupCount; ++g) {
        const auto& offsets = tables.Groups[static_cast<std::size_t>(g)].Offsets;
        for (std::size_t e = 0; e < 3; ++e) {
            const SearchWindow n = Shifted<Words>(free, offsets[e]);
            for (int i = 0; i < Words; ++i)
                freeAcross[e][static_cast<std::size_t>(i)] |=
                    n[static_cast<std::size_t>(i)] & groups[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)];
        }
    }
    SearchWindow oneFree{};
    bool any = false;
    for (int i = 0; i < Words; ++i) {
        const auto w = static_cast<std::size_t>(i);
        const std::uint64_t a = freeAcross[0][w], b = freeAcross[1][w], c = freeAcross[2][w];
        const std::uint64_t freeInside = free[w] & tables.Inside[w];
        if ((freeInside & ~(a | b | c)) != 0) return true;
        oneFree[w] = freeInside & (a ^ b ^ c) & ~(a & b & c);
        any = any || oneFree[w] != 0;
    }
    if (!any) return false;
    // A cell with one free neighbour, which has no other: a pair.
    SearchWindow nextToOneFree{};
    for (int g = 0; g < tables.GroupCount; ++g) {
        const auto& offsets = tables.Groups[static_cast<std::size_t>(g)].Offsets;
        SearchWindow mine{};
        for (int i = 0; i < Words; ++i)
            mine[static_cast<std::size_t>(i)] =
                oneFree[static_cast<std::size_t>(i)] & groups[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)];
        for (std::size_t e = 0; e < 3; ++e) {
            const SearchWindow n = Shifted<Words>(mine, -offsets[e]);
            for (int i = 0; i < Words; ++i) nextToOneFree[static_cast<std::size_t>(i)] |= n[static_cast<std::size_t>(i)];
        }
    }
    for (int i = 0; i < Words; ++i)
        if ((oneFree[static_cast<std::size_t>(i)] & nextToOneFree[static_cast<std::size_t>(i)]) != 0) return true;
    return false;
}

// Moves a window on to the first free cell at or after its start. Returns
// false when no free cell lies before the last board cell: the scan of the
// pass loop has reached it and the board counts as covered.
template <int Words>
bool AdvanceToFreeCell(const SearchTables& tables, std::int32_t& cell, SearchWindow& window) {
    while (Full<Words>(window)) {  // only past the last board cell or across a long gap
        if (cell >= tables.LastCell) return false;
        cell += 64 * Words;  // no placement reaches that far, so only the outside cells remain
        window = tables.Outside[static_cast<std::size_t>(cell)];
    }
    const int skip = FirstFree<Words>(window);
    cell += skip;
    Advance<Words>(window, skip, tables.Outside[static_cast<std::size_t>(cell)]);
    return cell < tables.LastCell;
}

// Searches below the node at the root depth of the path (the nodes above it
// hold the placements that led there), with the cache of dead ends as it is.
template <int Words, SearchObserver Observer>
void RunBelow(const SearchTables& tables, SearchPath& nodes, int root, DeadEnds& deadEnds, Observer& observer) {
    const SearchNode& start = nodes[static_cast<std::size_t>(root)];
    std::int32_t cell = start.Cell;
    SearchWindow window = start.Window;
    std::uint32_t unused = start.Unused;
    std::uint64_t candidates = start.Initial;
    int depth = root;
    std::int64_t found = 0;

    for (;;) {
        if (candidates == 0) {
            if (depth == root) {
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
            if (observer.Removed(depth)) return;
            continue;
        }
        const int via = std::countr_zero(candidates);
        candidates &= candidates - 1;
        const CandidatePlacement& placement = tables.Placement(cell, via);
        SearchWindow placed = window;
        for (int i = 0; i < Words; ++i) placed[static_cast<std::size_t>(i)] |= placement.Cells[static_cast<std::size_t>(i)];

        std::int32_t nextCell = cell;
        SearchWindow nextWindow = placed;
        if (!AdvanceToFreeCell<Words>(tables, nextCell, nextWindow)) {
            ++found;
            if (observer.Covering(depth + 1, cell, via)) return;
            continue;
        }
        // Skip the placement when the next cell takes no piece, when it walls
        // in a free cell or pair, or when its state is a known dead end.
        const std::uint32_t nextUnused = unused & placement.Keep;
        const std::uint64_t nextCandidates = tables.Candidates<Words>(nextCell, nextWindow, nextUnused);
        if (nextCandidates == 0) continue;
        if (tables.PrunesDeadRegions && HasDeadRegion<Words>(tables, cell, placed)) continue;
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
        window = nextWindow;
        unused = nextUnused;
        candidates = nextCandidates;
        if (observer.Placed(depth, anchor, via)) return;
    }
}

// The node of the empty board: its first free cell and the placements there.
// False when the board has no free cell before its last cell.
template <int Words>
bool SetRoot(const SearchTables& tables, SearchNode& root) {
    root = SearchNode{};
    root.Window = tables.Outside[0];
    root.Unused = tables.Pieces;
    if (!AdvanceToFreeCell<Words>(tables, root.Cell, root.Window)) return false;
    root.Initial = tables.Candidates<Words>(root.Cell, root.Window, root.Unused);
    return true;
}

template <int Words, SearchObserver Observer>
void Run(const SearchTables& tables, SearchPath& nodes, DeadEnds& deadEnds, Observer& observer) {
    nodes.fill(SearchNode{});
    deadEnds.Clear();
    if (!SetRoot<Words>(tables, nodes[0])) {
        if (!observer.CoveringAtRoot()) observer.Exhausted();
        return;
    }
    RunBelow<Words>(tables, nodes, 0, deadEnds, observer);
}

}  // namespace search_detail

// Runs the search of the tables' board to its end or until the observer
// ends it.
template <SearchObserver Observer>
void RunSearch(const SearchTables& tables, SearchPath& nodes, DeadEnds& deadEnds, Observer& observer) {
    switch (tables.WindowWords) {
        case 1: search_detail::Run<1>(tables, nodes, deadEnds, observer); break;
        case 2: search_detail::Run<2>(tables, nodes, deadEnds, observer); break;
        default: search_detail::Run<3>(tables, nodes, deadEnds, observer); break;
    }
}

// Searches only below the node at depth root of the path, whose fields and
// those of the nodes above it (Cell, and Via from depth 1) are set as a
// search of the same tables set them; Exhausted when that subtree is. The
// cache of dead ends is kept: its states are dead in any search of the
// tables.
template <SearchObserver Observer>
void RunSearchBelow(const SearchTables& tables, SearchPath& nodes, int root, DeadEnds& deadEnds, Observer& observer) {
    switch (tables.WindowWords) {
        case 1: search_detail::RunBelow<1>(tables, nodes, root, deadEnds, observer); break;
        case 2: search_detail::RunBelow<2>(tables, nodes, root, deadEnds, observer); break;
        default: search_detail::RunBelow<3>(tables, nodes, root, deadEnds, observer); break;
    }
}

}  // namespace tessalune
