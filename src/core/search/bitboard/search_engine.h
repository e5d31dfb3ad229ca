#pragma once

// The search itself: depth-first, always on the first free cell, pieces by
// number and orientations in table order, exactly as the plain pass loop
// tries them, but on a window of bits (see search_tables.h).
//
// It skips branches that cannot hold a covering, without changing the order
// of what it does find: a placement after which the next free cell has no
// fitting placement at all, (when every covering covers every cell) one that
// leaves a free cell or a pair of free cells walled in, one that leads to a
// state searched before without a covering (DeadEnds), and from
// CoveringFirstDepth on one below which a bare search finds no covering. A
// skipped placement is never made: it is neither removed nor reported.
//
// A node judges all its fitting placements when it is made, without a branch
// for each (the processor cannot guess which of them fail); the rarer and
// dearer tests come when a placement is taken up.
//
// What happens at each step is told to an observer that the caller supplies
// (the search session of the window, a counter, a collector of coverings).

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "search/bitboard/dead_ends.h"
#include "search/bitboard/dead_regions.h"
#include "search/bitboard/search_tables.h"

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

// An observer that shares the work with other threads: asked at each node
// made whether another thread waits for work, and if so handed placements
// still to try on a node of the path (see HandOver below), which the search
// then leaves to it.
template <class T>
concept WorkSharingObserver = SearchObserver<T> && requires(T& observer, int depth, std::uint64_t vias) {
    { observer.WorkWanted() } -> std::convertible_to<bool>;
    observer.HandOver(depth, vias);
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
    for (std::size_t i = 0; i < Words; ++i)
        if (w[i] != ~0ull) return false;
    return true;
}

template <int Words>
int FirstFree(const SearchWindow& w) {
    for (int i = 0; i < Words; ++i)
        if (w[At(i)] != ~0ull) return 64 * i + std::countr_one(w[At(i)]);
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
            const std::uint64_t low = from < Words ? w[At(from)] : 0;
            const std::uint64_t high = from + 1 < Words ? w[At(from + 1)] : 0;
            w[At(i)] = low >> bits | (high << 1) << (63 - bits);
        }
        for (std::size_t i = 0; i < Words; ++i) w[i] |= outside[i];
    }
}

// Moves a window on to the first free cell at or after its start. Returns
// false when no free cell lies before the last board cell: the scan of the
// pass loop has reached it and the board counts as covered.
template <int Words>
bool AdvanceToFreeCell(const SearchTables& tables, std::int32_t& cell, SearchWindow& window) {
    while (Full<Words>(window)) {  // only past the last board cell or across a long gap
        if (cell >= tables.LastCell) return false;
        cell += 64 * Words;  // no placement reaches that far, so only the outside cells remain
        window = tables.Outside[At(cell)];
    }
    const int skip = FirstFree<Words>(window);
    cell += skip;
    Advance<Words>(window, skip, tables.Outside[At(cell)]);
    return cell < tables.LastCell;
}

// The window with the placement's cells covered too.
template <int Words>
SearchWindow Covered(const SearchWindow& window, const CandidatePlacement& placement) {
    SearchWindow covered = window;
    for (std::size_t i = 0; i < Words; ++i) covered[i] |= placement.Cells[i];
    return covered;
}

// What a node finds out about its fitting placements when it is made.
struct NodeTries {
    std::uint64_t Open = 0;       // those still to make that pass the tests made so far
    std::uint64_t Coverings = 0;  // those that complete a covering
    FreeNeighbours Neighbours;    // of the node's cells, when walled-in cells end branches
    // The fitting placements on the next cell after each open placement.
    std::array<std::uint64_t, ClassTables::MaxPlacements> NextCandidates{};
};

// Judges all fitting placements of the node on cell at once: which complete
// a covering, and which leave a next cell that takes a piece and wall in no
// free cell. Most placements fail; judging each without a branch spares the
// processor a wrong guess at nearly every one. Walled-in pairs (rarer, and
// dearer to find) and known dead ends (the cache changes meanwhile) are
// judged when a placement comes up.
template <int Words, int Groups>
void JudgePlacements(const SearchTables& tables, std::int32_t cell, const SearchWindow& window, std::uint32_t unused,
                     std::uint64_t fitting, NodeTries& tries) {
    const ClassTables& here = tables.TablesAt(cell);
    const bool prunes = tables.PrunesDeadRegions;
    const SearchWindow judged = prunes ? tables.Inside : SearchWindow{};
    const std::uint64_t* edgeCells = tables.EdgeCellsAt(cell);
    if (prunes) tries.Neighbours = FreeNeighboursOf<Words, Groups>(tables, edgeCells, window);
    std::uint64_t open = 0;
    std::uint64_t coverings = 0;
    for (std::uint64_t rest = fitting; rest != 0; rest &= rest - 1) {
        const int via = std::countr_zero(rest);
        const CandidatePlacement& placement = here.Placements[At(via)];
        const SearchWindow placed = Covered<Words>(window, placement);
        std::int32_t nextCell = cell;
        SearchWindow nextWindow = placed;
        if (!AdvanceToFreeCell<Words>(tables, nextCell, nextWindow)) {
            coverings |= rest & -rest;
            continue;
        }
        const std::uint64_t next =
            SearchTables::Candidates<Words>(tables.TablesAt(nextCell), nextWindow, unused & placement.Keep);
        const std::uint64_t walledIn = WalledInCells<Words>(placed, AfterPlacement<Words>(tries.Neighbours, placement), judged);
        tries.NextCandidates[At(via)] = next;
        // A bit, not a choice: the compiler would make a branch of that.
        open |= static_cast<std::uint64_t>((next != 0) & (walledIn == 0)) << via;
    }
    tries.Open = open;
    tries.Coverings = coverings;
}

// True when the state (its next cell taking the candidates) has a covering:
// a bare search that only asks whether each next cell takes a piece. The
// tests of the search only leave out branches without a covering, so this
// answers for the search too, and for the last pieces it costs less than
// making their nodes.
template <int Words>
bool HasCovering(const SearchTables& tables, std::int32_t cell, const SearchWindow& window, std::uint32_t unused,
                 std::uint64_t candidates) {
    const ClassTables& here = tables.TablesAt(cell);
    for (; candidates != 0; candidates &= candidates - 1) {
        const CandidatePlacement& placement = here.Placements[At(std::countr_zero(candidates))];
        std::int32_t nextCell = cell;
        SearchWindow nextWindow = Covered<Words>(window, placement);
        if (!AdvanceToFreeCell<Words>(tables, nextCell, nextWindow)) return true;
        const std::uint32_t nextUnused = unused & placement.Keep;
        const std::uint64_t next = SearchTables::Candidates<Words>(tables.TablesAt(nextCell), nextWindow, nextUnused);
        if (next != 0 && HasCovering<Words>(tables, nextCell, nextWindow, nextUnused, next)) return true;
    }
    return false;
}

// From this depth on a node is made only when it has a covering below. The
// dead-end cache keeps no deeper states, so it sees the same states come and
// go as when every such node was searched: a node of its last depth that is
// skipped goes into it right away, as it would after its search.
constexpr int CoveringFirstDepth = DeadEnds::LastDepth;

// The Found of a node part of whose subtree went to another thread: no
// number of coverings, so the node never counts as searched without one.
constexpr std::int64_t PartlyHandedOver = -1;

// Hands the later half of the placements still to try on the shallowest
// node that has some to the observer (on the node being searched, only when
// it keeps at least one). The nodes from the root down to it lose part of
// their subtrees, so none of them may go into the dead-end cache.
template <WorkSharingObserver Observer>
void HandOver(SearchPath& nodes, std::array<NodeTries, PieceCount + 1>& tries, int root, int depth,
              Observer& observer) {
    for (int d = root; d <= depth; ++d) {
        NodeTries& at = tries[At(d)];
        std::uint64_t pending = at.Open | at.Coverings;
        const int count = std::popcount(pending);
        if (count < (d < depth ? 1 : 2)) continue;
        for (int keep = count / 2; keep > 0; --keep) pending &= pending - 1;
        at.Open &= ~pending;
        at.Coverings &= ~pending;
        nodes[At(d)].Candidates &= ~pending;
        for (int e = root; e <= d; ++e) nodes[At(e)].Found = PartlyHandedOver;
        observer.HandOver(d, pending);
        return;
    }
}

// Searches below the node at the root depth of the path (the nodes above it
// hold the placements that led there), with the cache of dead ends as it is;
// at the root only the given placements.
template <int Words, int Groups, SearchObserver Observer>
void RunBelow(const SearchTables& tables, SearchPath& nodes, int root, DeadEnds& deadEnds, Observer& observer,
              std::uint64_t rootVias = ~0ull) {
    const SearchNode& start = nodes[At(root)];
    std::int32_t cell = start.Cell;
    SearchWindow window = start.Window;
    std::uint32_t unused = start.Unused;
    deadEnds.MarkUsed<Words>();
    std::array<NodeTries, PieceCount + 1> tries;  // of the nodes on the path
    JudgePlacements<Words, Groups>(tables, cell, window, unused, start.Initial, tries[At(root)]);
    tries[At(root)].Open &= rootVias;
    tries[At(root)].Coverings &= rootVias;
    int depth = root;
    std::int64_t found = 0;

    for (;;) {
        NodeTries& mine = tries[At(depth)];
        const std::uint64_t pending = mine.Open | mine.Coverings;
        if (pending == 0) {
            if (depth == root) {
                observer.Exhausted();
                return;
            }
            if (DeadEnds::KeepsDepth(depth) && nodes[At(depth)].Found == found)
                deadEnds.Add<Words>(cell, window, unused);
            --depth;
            const SearchNode& parent = nodes[At(depth)];
            window = parent.Window;
            cell = parent.Cell;
            unused = parent.Unused;
            if (observer.Removed(depth)) return;
            continue;
        }
        const int via = std::countr_zero(pending);
        const std::uint64_t tried = pending & -pending;
        mine.Open &= ~tried;
        if ((mine.Coverings & tried) != 0) {
            mine.Coverings &= ~tried;
            ++found;
            if (observer.Covering(depth + 1, cell, via)) return;
            continue;
        }
        // It passed the tests of its node; now those that are rarer or depend
        // on what the search found meanwhile: a walled-in pair, a known dead
        // end, and from CoveringFirstDepth on no covering at all.
        const CandidatePlacement& placement = tables.Placement(cell, via);
        const SearchWindow placed = Covered<Words>(window, placement);
        if (tables.PrunesDeadRegions &&
            HasWalledInPair<Words, Groups>(tables, tables.EdgeCellsAt(cell), placed,
                                           AfterPlacement<Words>(mine.Neighbours, placement)))
            continue;
        std::int32_t nextCell = cell;
        SearchWindow nextWindow = placed;
        AdvanceToFreeCell<Words>(tables, nextCell, nextWindow);
        const std::uint32_t nextUnused = unused & placement.Keep;
        const std::uint64_t nextCandidates = mine.NextCandidates[At(via)];
        if (DeadEnds::KeepsDepth(depth + 1) && deadEnds.Contains<Words>(nextCell, nextWindow, nextUnused)) continue;
        if (depth + 1 >= CoveringFirstDepth &&
            !HasCovering<Words>(tables, nextCell, nextWindow, nextUnused, nextCandidates)) {
            // Into the cache, as its search would have put it there.
            if (DeadEnds::KeepsDepth(depth + 1)) deadEnds.Add<Words>(nextCell, nextWindow, nextUnused);
            continue;
        }
        if (!observer.Descends(depth + 1)) continue;

        nodes[At(depth)].Candidates = nodes[At(depth)].Initial & ~(tried | (tried - 1));
        const int anchor = cell;
        ++depth;
        SearchNode& child = nodes[At(depth)];
        child.Window = nextWindow;
        child.Initial = nextCandidates;
        child.Found = found;
        child.Cell = nextCell;
        child.Unused = nextUnused;
        child.Via = via;
        cell = nextCell;
        window = nextWindow;
        unused = nextUnused;
        JudgePlacements<Words, Groups>(tables, cell, window, unused, child.Initial, tries[At(depth)]);
        if (observer.Placed(depth, anchor, via)) return;
        if constexpr (WorkSharingObserver<Observer>) {
            if (observer.WorkWanted()) HandOver(nodes, tries, root, depth, observer);
        }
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
    root.Initial = SearchTables::Candidates<Words>(tables.TablesAt(root.Cell), root.Window, root.Unused);
    return true;
}

template <int Words, int Groups, SearchObserver Observer>
void Run(const SearchTables& tables, SearchPath& nodes, DeadEnds& deadEnds, Observer& observer) {
    nodes.fill(SearchNode{});
    deadEnds.Clear();
    if (!SetRoot<Words>(tables, nodes[0])) {
        if (!observer.CoveringAtRoot()) observer.Exhausted();
        return;
    }
    RunBelow<Words, Groups>(tables, nodes, 0, deadEnds, observer);
}

}  // namespace search_detail

namespace search_detail {

// Calls run with the tables' window length and number of neighbour groups
// as constants: neighbours lie alike in two groups of cells, or in four when
// the strips are not sheared (with fewer, the other groups are empty).
template <class Run>
void WithSearchShape(const SearchTables& tables, Run run) {
    const auto groups = [&](auto words) {
        if (tables.GroupCount == 2)
            run(words, std::integral_constant<int, 2>{});
        else
            run(words, std::integral_constant<int, 4>{});
    };
    switch (tables.WindowWords) {
        case 1: groups(std::integral_constant<int, 1>{}); break;
        case 2: groups(std::integral_constant<int, 2>{}); break;
        default: groups(std::integral_constant<int, 3>{}); break;
    }
}

}  // namespace search_detail

// Runs the search of the tables' board to its end or until the observer
// ends it.
template <SearchObserver Observer>
void RunSearch(const SearchTables& tables, SearchPath& nodes, DeadEnds& deadEnds, Observer& observer) {
    search_detail::WithSearchShape(tables, [&](auto words, auto groups) {
        search_detail::Run<words(), groups()>(tables, nodes, deadEnds, observer);
    });
}

// Searches only below the node at depth root of the path, whose fields and
// those of the nodes above it (Cell, and Via from depth 1) are set as a
// search of the same tables set them, and at the root only the given
// placements; Exhausted when that is done. The cache of dead ends is kept:
// its states are dead in any search of the tables.
template <SearchObserver Observer>
void RunSearchBelow(const SearchTables& tables, SearchPath& nodes, int root, DeadEnds& deadEnds, Observer& observer,
                    std::uint64_t rootVias = ~0ull) {
    search_detail::WithSearchShape(tables, [&](auto words, auto groups) {
        search_detail::RunBelow<words(), groups()>(tables, nodes, root, deadEnds, observer, rootVias);
    });
}

// What a search works in: its path and its cache of dead ends, together too
// large for a thread's stack (made by std::make_unique). Given the number of
// threads that search at once, the cache takes its share of their memory.
struct SearchWork {
    SearchWork() = default;
    explicit SearchWork(int threads) : DeadEndCache(threads) {}

    SearchPath Path{};
    DeadEnds DeadEndCache;
};

}  // namespace tessalune
