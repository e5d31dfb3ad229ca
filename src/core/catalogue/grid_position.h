#pragma once

// A triangle of the grid by its strip and its horizontal place, independent
// of any board: Line is the strip (counted down), X the x coordinate of the
// triangle's left corner in half sides. A triangle points up when Line + X is
// even. Its edge neighbours are the triangles beside it in the same strip
// (X - 1 and X + 1) and the one across its horizontal edge, which has the
// same X in the strip above (a down triangle) or below (an up triangle).

#include <array>
#include <compare>

namespace tessalune {

struct GridPosition {
    int Line = 0;
    int X = 0;

    constexpr bool Up() const { return ((Line + X) & 1) == 0; }

    friend constexpr bool operator==(const GridPosition&, const GridPosition&) = default;
};

// The order in which a search fills the cells: strip by strip, in each strip
// the down triangles from left to right, then the up triangles.
constexpr bool SearchOrderLess(const GridPosition& a, const GridPosition& b) {
    if (a.Line != b.Line) return a.Line < b.Line;
    if (a.Up() != b.Up()) return !a.Up();
    return a.X < b.X;
}

constexpr std::array<GridPosition, 3> EdgeNeighbours(const GridPosition& p) {
    const int across = p.Up() ? p.Line + 1 : p.Line - 1;
    return {GridPosition{across, p.X}, GridPosition{p.Line, p.X - 1}, GridPosition{p.Line, p.X + 1}};
}

// The triangle of cell k of a pattern with rows of ten: row r = (k - 1) div 10
// holds down triangles when even, up triangles when odd; strip r div 2
// (rounding down, for the numbers before cell 1 too). Cell 0, the anchor of
// a stack entry no search has written, comes out as the down triangle just
// left of cell 1, where the picture has always filled for it.
GridPosition PositionOfCell(int k);

// The pattern cell of a triangle (the inverse of PositionOfCell); 0 or a
// number outside the pattern's columns 0 to 9 when it has none.
int CellOfPosition(const GridPosition& p);

// The triangle after turning the grid by turns times 60 degrees about a
// corner, after reflecting it left to right first when reflect is set. The
// result is a triangle of the grid again; shapes keep their size.
GridPosition Transformed(const GridPosition& p, int turns, bool reflect);

}  // namespace tessalune
