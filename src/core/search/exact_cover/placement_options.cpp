#include "search/exact_cover/placement_options.h"

#include "search/exact_cover/cell_index.h"

namespace tessalune {

namespace {

// The cells of the shape moved so that its first cell lies on the anchor;
// false when a cell falls outside the board or the anchor points the other
// way.
bool PlaceShape(const Shape& shape, const GridPosition& anchor, const CellIndex& index, std::vector<std::int32_t>& cells) {
    const GridPosition& first = shape.front();
    if (first.Up() != anchor.Up()) return false;
    cells.clear();
    for (const GridPosition& p : shape) {
        const std::int32_t cell = index.At({p.Line - first.Line + anchor.Line, p.X - first.X + anchor.X});
        if (cell < 0) return false;
        cells.push_back(cell);
    }
    return true;
}

}  // namespace

PlacementOptions PlacementOptionsOf(const BoardDefinition& board) {
    PlacementOptions options;
    options.Kinds = KindsOf(board);
    options.CellCount = CellCount(board);
    const bool mirror = !HasPieceKinds(board) || board.Mirror;
    std::vector<std::vector<Shape>> orientations;
    for (const PieceKind& kind : options.Kinds) orientations.push_back(KindOrientations(kind, mirror));
    const CellIndex index(board.Cells);
    std::vector<std::int32_t> cells;
    for (std::size_t anchor = 0; anchor < board.Cells.size(); ++anchor)
        for (std::size_t kind = 0; kind < options.Kinds.size(); ++kind)
            for (std::size_t o = 0; o < orientations[kind].size(); ++o) {
                if (!PlaceShape(orientations[kind][o], board.Cells[anchor], index, cells)) continue;
                options.Options.push_back({static_cast<std::int32_t>(kind), static_cast<std::int32_t>(o),
                                           static_cast<std::int32_t>(anchor),
                                           static_cast<std::int32_t>(options.Cells.size()),
                                           static_cast<std::int32_t>(cells.size())});
                options.Cells.insert(options.Cells.end(), cells.begin(), cells.end());
            }
    return options;
}

}  // namespace tessalune
