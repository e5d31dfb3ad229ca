#pragma once

// Cell numbers of the triangle grid. A pattern is read in rows of ten
// characters; the character at 1-based position k is cell k. Even rows hold
// down-pointing triangles, odd rows up-pointing ones.

#include <array>

namespace tessalune {

constexpr int RowLength = 10;

constexpr int CellRow(int k) { return (k - 1) / RowLength; }
constexpr int CellColumn(int k) { return (k - 1) % RowLength; }

// Parity the search compares with an orientation's OddRow flag; for board
// cells (never in column 9) it is true exactly for up cells.
constexpr bool CellOdd(int k) { return (k / RowLength) % 2 > 0; }

// The three edge neighbours of a board cell: across the horizontal edge, the
// left edge and the right edge.
constexpr std::array<int, 3> EdgeNeighbours(int k) {
    if (CellOdd(k)) return {k + 10, k - 11, k - 10};
    return {k - 10, k + 10, k + 11};
}

}  // namespace tessalune
