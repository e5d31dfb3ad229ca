#pragma once

// Free cells that no piece can reach: a free cell with no free neighbour, or
// two free cells that are each other's only free neighbour. On a board whose
// coverings cover every cell, a state with such a cell has no covering.
//
// The test works on all cells of the window at once, with one bit plane for
// each edge (across the horizontal edge, left, right) that tells which cells
// have a free neighbour there. A node finds its planes once; a placement
// only clears the bits of the neighbours it covers (precomputed with it), so
// judging a placement moves bits only to pair cells up. Only cells whose
// neighbours all lie in the window are judged (the tables' Inside).

#include <array>
#include <bit>
#include <cstdint>

#include "search/bitboard/search_tables.h"

namespace tessalune::search_detail {

// Bit j of Across[e]: the neighbour of cell j across edge e is free and lies
// in the window.
struct FreeNeighbours {
    std::array<SearchWindow, 3> Across{};
};

// Bit j of the result is bit j + offset of the window; 0 beyond its ends.
template <int Words>
inline SearchWindow Shifted(const SearchWindow& w, int offset) {
    SearchWindow result{};
    for (int j = 0; j < Words; ++j) {
        const int from = 64 * j + offset;  // the bit that becomes bit 64 j
        const int word = from >= 0 ? from >> 6 : -1 - ((-from - 1) >> 6);
        const int bits = from - 64 * word;
        const std::uint64_t low = word >= 0 && word < Words ? w[At(word)] : 0;
        const std::uint64_t high = word + 1 >= 0 && word + 1 < Words ? w[At(word + 1)] : 0;
        result[At(j)] = low >> bits | (high << 1) << (63 - bits);
    }
    return result;
}

// The cells of the window from an anchor (edgeCells: the tables' EdgeCellsAt
// there) that are in group g and have their neighbour across edge e in the
// window, and the moves between those cells and their neighbours.
template <int Words>
class EdgeMove {
public:
    EdgeMove(const SearchTables& tables, const std::uint64_t* edgeCells, int g, int e)
        : cells_(edgeCells + (3 * g + e) * Words),
          offset_(tables.Groups[At(g)].Offsets[At(e)]) {}

    // Bit j: for the cells, bit j + offset of the bits (their neighbour's).
    SearchWindow Gather(const SearchWindow& bits) const {
        SearchWindow result{};
        if constexpr (Words == 1) {
            // A rotation moves every bit at once; the cells leave out those
            // whose neighbour would come round from the other end.
            result[0] = std::rotr(bits[0], offset_) & cells_[0];
        } else {
            const SearchWindow moved = Shifted<Words>(bits, offset_);
            for (int i = 0; i < Words; ++i) result[At(i)] = moved[At(i)] & cells_[i];
        }
        return result;
    }
    // The bits of the cells, each moved onto its neighbour.
    SearchWindow Scatter(const SearchWindow& bits) const {
        if constexpr (Words == 1) {
            return {std::rotl(bits[0] & cells_[0], offset_)};
        } else {
            SearchWindow mine{};
            for (int i = 0; i < Words; ++i) mine[At(i)] = bits[At(i)] & cells_[i];
            return Shifted<Words>(mine, -offset_);
        }
    }

private:
    const std::uint64_t* cells_;
    int offset_;
};

// The free neighbours of the cells in the window from an anchor (edgeCells:
// the tables' EdgeCellsAt there). Groups is the tables' GroupCount (or more:
// the groups past it are empty).
template <int Words, int Groups>
inline FreeNeighbours FreeNeighboursOf(const SearchTables& tables, const std::uint64_t* edgeCells,
                                       const SearchWindow& covered) {
    SearchWindow free{};
    for (int i = 0; i < Words; ++i) free[At(i)] = ~covered[At(i)];
    FreeNeighbours n;
    for (int g = 0; g < Groups; ++g)
        for (int e = 0; e < 3; ++e) {
            const SearchWindow across = EdgeMove<Words>(tables, edgeCells, g, e).Gather(free);
            for (int i = 0; i < Words; ++i)
                n.Across[At(e)][At(i)] |= across[At(i)];
        }
    return n;
}

// The free neighbours after the placement covers its cells (on the window
// from its anchor).
template <int Words>
inline FreeNeighbours AfterPlacement(const FreeNeighbours& before, const CandidatePlacement& placement) {
    FreeNeighbours after;
    for (int e = 0; e < 3; ++e)
        for (int i = 0; i < Words; ++i)
            after.Across[At(e)][At(i)] = before.Across[At(e)][At(i)] & ~placement.Closes[At(e * Words + i)];
    return after;
}

// Not 0 when a free cell among the judged ones has no free neighbour.
// Without a branch, so that it can be judged together with the other tests
// of a placement.
template <int Words>
inline std::uint64_t WalledInCells(const SearchWindow& covered, const FreeNeighbours& n, const SearchWindow& judged) {
    std::uint64_t walledIn = 0;
    for (std::size_t i = 0; i < Words; ++i)
        walledIn |= ~covered[i] & judged[i] & ~(n.Across[0][i] | n.Across[1][i] | n.Across[2][i]);
    return walledIn;
}

// True when two free cells inside the window from an anchor (edgeCells as
// above) are each other's only free neighbour. The first half of the groups
// hold the down triangles.
template <int Words, int Groups>
inline bool HasWalledInPair(const SearchTables& tables, const std::uint64_t* edgeCells, const SearchWindow& covered,
                            const FreeNeighbours& n) {
    // Bit j of only[e]: cell j is free and inside, and its only free
    // neighbour lies across edge e.
    std::array<SearchWindow, 3> only{};
    std::uint64_t any = 0;
    for (std::size_t i = 0; i < Words; ++i) {
        const std::uint64_t a = n.Across[0][i], b = n.Across[1][i], c = n.Across[2][i];
        const std::uint64_t freeInside = ~covered[i] & tables.Inside[i];
        only[0][i] = freeInside & a & ~(b | c);
        only[1][i] = freeInside & b & ~(a | c);
        only[2][i] = freeInside & c & ~(a | b);
        any |= only[0][i] | only[1][i] | only[2][i];
    }
    if (any == 0) return false;
    // Across a horizontal edge (seen from the down triangle), or a right
    // triangle whose only free neighbour is on its left and a left one whose
    // only free neighbour is on its right.
    std::uint64_t pairs = 0;
    for (int g = 0; g < Groups; ++g) {
        if (g < Groups / 2) {
            const SearchWindow moved = EdgeMove<Words>(tables, edgeCells, g, 0).Scatter(only[0]);
            for (std::size_t i = 0; i < Words; ++i) pairs |= moved[i] & only[0][i];
        }
        const SearchWindow moved = EdgeMove<Words>(tables, edgeCells, g, 1).Scatter(only[1]);
        for (std::size_t i = 0; i < Words; ++i) pairs |= moved[i] & only[2][i];
    }
    return pairs != 0;
}

}  // namespace tessalune::search_detail
