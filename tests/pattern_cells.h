#pragma once

// The cell numbers of a pattern (rows of ten, see grid.h) as the plain pass
// loop and the tests that check against it use them: rows, columns, the
// parity the loop compares, edge neighbours, and the margin of numbers
// before cell 1 that the loop's board array keeps.

#include <array>

#include "catalogue/grid.h"

namespace tessalune {

constexpr int FirstGridCell = -30;

constexpr int CellRow(int k) { return (k - 1) / RowLength; }
constexpr int CellColumn(int k) { return (k - 1) % RowLength; }

// Parity that the pass loop compares with an orientation's odd-row flag;
// for board cells (never in column 9) it is true exactly for up cells.
constexpr bool CellOdd(int k) { return (k / RowLength) % 2 > 0; }

// The three edge neighbours of a board cell: across the horizontal edge, the
// left edge and the right edge.
constexpr std::array<int, 3> EdgeNeighbours(int k) {
    if (CellOdd(k)) return {k + RowLength, k - RowLength - 1, k - RowLength};
    return {k - RowLength, k + RowLength, k + RowLength + 1};
}

}  // namespace tessalune
