#include "catalogue/grid_position.h"

#include <algorithm>
#include <array>

#include "catalogue/grid.h"

namespace tessalune {

namespace {

// A corner of the grid as lattice coordinates: P steps one side to the
// right, Q one strip down and half a side to the left.
struct Corner {
    int P;
    int Q;
};

Corner CornerAt(int x, int y) { return {(x + y - 1) / 2, y}; }
int CornerX(const Corner& c) { return 2 * c.P - c.Q + 1; }

// A turn or reflection of the lattice: P' = PP P + PQ Q, Q' = QP P + QQ Q.
struct CornerMap {
    int PP, PQ, QP, QQ;
    Corner operator()(const Corner& c) const { return {PP * c.P + PQ * c.Q, QP * c.P + QQ * c.Q}; }
};

// The twelve maps, by turns, then reflected first (turns + 6). A reflection
// takes (P, Q) to (Q - P, Q), a turn of 60 degrees (P - Q, P).
constexpr std::array<CornerMap, 12> CornerMaps = [] {
    std::array<CornerMap, 12> maps{};
    for (int reflect = 0; reflect < 2; ++reflect) {
        CornerMap m = reflect != 0 ? CornerMap{-1, 1, 0, 1} : CornerMap{1, 0, 0, 1};
        for (int turns = 0; turns < 6; ++turns) {
            maps[static_cast<std::size_t>(6 * reflect + turns)] = m;
            m = {m.PP - m.QP, m.PQ - m.QQ, m.PP, m.PQ};
        }
    }
    return maps;
}();

}  // namespace

GridPosition PositionOfCell(int k) {
    if (k == 0) return {0, -1};
    const auto floorDiv = [](int a, int b) { return a / b - (a % b < 0 ? 1 : 0); };
    const int row = floorDiv(k - 1, RowLength);
    const int column = k - 1 - row * RowLength;
    const int strip = floorDiv(row, 2);
    return {strip, 2 * column - strip + (row == 2 * strip ? 1 : 0)};
}

int CellOfPosition(const GridPosition& p) {
    const int row = 2 * p.Line + (p.Up() ? 1 : 0);
    const int column = (p.X + p.Line - (p.Up() ? 0 : 1)) / 2;
    if (p.Line < 0 || column < 0 || column >= RowLength) return 0;
    return RowLength * row + column + 1;
}

GridPosition Transformed(const GridPosition& p, int turns, bool reflect) {
    std::array<Corner, 3> corners;
    if (p.Up())
        corners = {CornerAt(p.X + 1, p.Line), CornerAt(p.X, p.Line + 1), CornerAt(p.X + 2, p.Line + 1)};
    else
        corners = {CornerAt(p.X, p.Line), CornerAt(p.X + 2, p.Line), CornerAt(p.X + 1, p.Line + 1)};
    const CornerMap& map = CornerMaps[static_cast<std::size_t>((reflect ? 6 : 0) + ((turns % 6) + 6) % 6)];
    for (Corner& c : corners) c = map(c);
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.Q != b.Q ? a.Q < b.Q : CornerX(a) < CornerX(b); });
    if (corners[0].Q == corners[1].Q) return {corners[0].Q, CornerX(corners[0])};  // a down triangle's top edge
    return {corners[0].Q, CornerX(corners[0]) - 1};                                 // an up triangle's apex
}

}  // namespace tessalune
