#include "catalogue/orientation_cells.h"

namespace tessalune {

namespace {

// Where anchors of the two kinds lie in a pattern with rows of ten, far
// enough from its edges for every orientation's offsets to stay in the rows.
constexpr int DownAnchorCell = 44;
constexpr int UpAnchorCell = 34;

}  // namespace

std::array<GridPosition, PieceCells> OrientationCells(int piece, int orient, const GridPosition& anchor) {
    const int from = anchor.Up() ? UpAnchorCell : DownAnchorCell;
    const GridPosition origin = PositionOfCell(from);
    std::array<GridPosition, PieceCells> cells{};
    for (std::size_t slot = 0; slot < cells.size(); ++slot) {
        const GridPosition p = PositionOfCell(from + Pieces().Offsets[piece][orient][slot]);
        cells[slot] = {anchor.Line + p.Line - origin.Line, anchor.X + p.X - origin.X};
    }
    return cells;
}

}  // namespace tessalune
