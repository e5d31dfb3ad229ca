#include "search/exact_cover/placement_options.h"

#include <algorithm>

namespace tessalune {

namespace {

// The index of each triangle of the board's bounding box that is a cell.
class CellIndex {
public:
    explicit CellIndex(const std::vector<GridPosition>& cells) {
        if (cells.empty()) return;
        firstLine_ = cells.front().Line;
        int lastLine = firstLine_;
        firstX_ = cells.front().X;
        int lastX = firstX_;
        for (const GridPosition& p : cells) {
            firstLine_ = std::min(firstLine_, p.Line), lastLine = std::max(lastLine, p.Line);
            firstX_ = std::min(firstX_, p.X), lastX = std::max(lastX, p.X);
        }
        lines_ = lastLine - firstLine_ + 1;
        columns_ = lastX - firstX_ + 1;
        index_.assign(static_cast<std::size_t>(lines_) * static_cast<std::size_t>(columns_), -1);
        for (std::size_t i = 0; i < cells.size(); ++i) index_[Slot(cells[i])] = static_cast<std::int32_t>(i);
    }

    // The cell's index; -1 for a triangle that is no cell.
    std::int32_t At(const GridPosition& p) const {
        const int line = p.Line - firstLine_;
        const int column = p.X - firstX_;
        if (line < 0 || line >= lines_ || column < 0 || column >= columns_) return -1;
        return index_[Slot(p)];
    }

private:
    std::size_t Slot(const GridPosition& p) const {
        return static_cast<std::size_t>(p.Line - firstLine_) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(p.X - firstX_);
    }

    int firstLine_ = 0;
    int firstX_ = 0;
    int lines_ = 0;
    int columns_ = 0;
    std::vector<std::int32_t> index_;
};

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
