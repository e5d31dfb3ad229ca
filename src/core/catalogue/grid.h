#pragma once

// Cell numbers of the triangle grid. A board pattern is read in rows of ten
// characters; the character at 1-based position k is cell k. Even rows hold
// down-pointing triangles, odd rows up-pointing ones. Column 9 of every row
// is never a board cell, which keeps pieces from wrapping into the next row.

#include <array>

namespace tessalune {

constexpr int RowLength = 10;

// The cell numbers the search state and the drawing cover: a margin before
// cell 1, so that neighbours of the first rows can be read, up to the last
// cell a board may have.
constexpr int FirstGridCell = -30;
constexpr int LastGridCell = 300;

constexpr int CellRow(int k) { return (k - 1) / RowLength; }
constexpr int CellColumn(int k) { return (k - 1) % RowLength; }

// Parity that the search compares with an orientation's odd-row flag; for
// board cells (never in column 9) it is true exactly for up cells.
constexpr bool CellOdd(int k) { return (k / RowLength) % 2 > 0; }

// The three edge neighbours of a board cell: across the horizontal edge, the
// left edge and the right edge.
constexpr std::array<int, 3> EdgeNeighbours(int k) {
    if (CellOdd(k)) return {k + RowLength, k - RowLength - 1, k - RowLength};
    return {k - RowLength, k + RowLength, k + RowLength + 1};
}

}  // namespace tessalune
