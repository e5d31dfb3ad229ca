#include "search/exact_cover/placement_options.h"

#include <algorithm>
#include <stdexcept>

#include "catalogue/index_at.h"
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

std::vector<std::vector<Shape>> OrientationsOfKinds(const BoardDefinition& board) {
    const bool mirror = !HasPieceKinds(board) || board.Mirror;
    std::vector<std::vector<Shape>> orientations;
    for (const PieceKind& kind : KindsOf(board)) orientations.push_back(KindOrientations(kind, mirror));
    return orientations;
}

PlacementOptions PlacementOptionsOf(const BoardDefinition& board) {
    PlacementOptions options;
    options.Kinds = KindsOf(board);
    options.CellCount = CellCount(board);
    const std::vector<std::vector<Shape>> orientations = OrientationsOfKinds(board);
    // Room for every orientation on every anchor, reserved once: a bound
    // that pages in only what the options fill, where growing would copy
    // them again and again.
    std::size_t shapes = 0;
    std::size_t triangles = 0;
    for (const std::vector<Shape>& shapesOfKind : orientations) {
        shapes += shapesOfKind.size();
        if (!shapesOfKind.empty()) triangles += shapesOfKind.size() * shapesOfKind.front().size();
    }
    options.Options.reserve(shapes * board.Cells.size());
    options.Cells.reserve(triangles * board.Cells.size());
    const CellIndex index(board.Cells);
    // A piece placed in advance is the one option on its cells, so every
    // covering holds it; a kind whose copies are all placed has no other.
    const std::vector<PieceKind> left = KindsLeft(board);
    std::vector<std::int32_t> placedOn(board.Cells.size(), -1);
    for (std::size_t p = 0; p < board.Placed.size(); ++p)
        for (const GridPosition& cell : board.Placed[p].Cells)
            placedOn[At(index.At(cell))] = static_cast<std::int32_t>(p);
    const auto add = [&](std::size_t kind, std::size_t orientation, std::size_t anchor,
                         const std::vector<std::int32_t>& cells) {
        options.Options.push_back({static_cast<std::int32_t>(kind), static_cast<std::int32_t>(orientation),
                                   static_cast<std::int32_t>(anchor), static_cast<std::int32_t>(options.Cells.size()),
                                   static_cast<std::int32_t>(cells.size())});
        options.Cells.insert(options.Cells.end(), cells.begin(), cells.end());
    };
    std::vector<std::int32_t> cells;
    for (std::size_t anchor = 0; anchor < board.Cells.size(); ++anchor) {
        if (placedOn[anchor] >= 0) {
            const PlacedPiece& piece = board.Placed[At(placedOn[anchor])];
            if (piece.Cells.front() != board.Cells[anchor]) continue;
            const std::size_t kind = At(piece.Kind);
            const auto orientation = std::find(orientations[kind].begin(), orientations[kind].end(),
                                               NormalizedShape(piece.Cells));
            if (orientation == orientations[kind].end())
                throw std::invalid_argument("a piece placed on the board is no orientation of its kind");
            cells.clear();
            for (const GridPosition& cell : piece.Cells) cells.push_back(index.At(cell));
            add(kind, static_cast<std::size_t>(orientation - orientations[kind].begin()), anchor, cells);
            continue;
        }
        for (std::size_t kind = 0; kind < options.Kinds.size(); ++kind) {
            if (left[kind].Copies == 0) continue;
            for (std::size_t o = 0; o < orientations[kind].size(); ++o) {
                if (!PlaceShape(orientations[kind][o], board.Cells[anchor], index, cells)) continue;
                if (std::any_of(cells.begin(), cells.end(), [&](std::int32_t cell) { return placedOn[At(cell)] >= 0; }))
                    continue;
                add(kind, o, anchor, cells);
            }
        }
    }
    return options;
}

std::vector<std::int32_t> FurthestCellsOfAnchors(const BoardDefinition& board) {
    return FurthestCellsOfAnchors(board, OrientationsOfKinds(board));
}

// Each anchor tries the shapes by how far on their last cell lies in search
// order, furthest first, and stops at the first that fits: from anchors
// pointing the same way, the shapes' last cells come in the same order.
std::vector<std::int32_t> FurthestCellsOfAnchors(const BoardDefinition& board,
                                                 const std::vector<std::vector<Shape>>& orientations) {
    const std::vector<PieceKind> left = KindsLeft(board);
    const CellIndex index(board.Cells);
    std::vector<std::int32_t> furthest(board.Cells.size(), -1);
    std::vector<bool> placed(board.Cells.size(), false);
    for (const PlacedPiece& piece : board.Placed) {
        for (const GridPosition& cell : piece.Cells) placed[At(index.At(cell))] = true;
        furthest[At(index.At(piece.Cells.front()))] = index.At(piece.Cells.back());
    }
    std::vector<std::int32_t> cells;
    for (const bool up : {false, true}) {
        const GridPosition from{0, up ? 0 : 1};  // an anchor pointing this way
        const auto lastCell = [&](const Shape* shape) {
            return GridPosition{shape->back().Line - shape->front().Line + from.Line,
                                shape->back().X - shape->front().X + from.X};
        };
        std::vector<const Shape*> shapes;
        for (std::size_t kind = 0; kind < orientations.size(); ++kind)
            if (left[kind].Copies > 0)
                for (const Shape& shape : orientations[kind])
                    if (shape.front().Up() == up) shapes.push_back(&shape);
        std::sort(shapes.begin(), shapes.end(),
                  [&](const Shape* a, const Shape* b) { return SearchOrderLess(lastCell(b), lastCell(a)); });
        for (std::size_t anchor = 0; anchor < board.Cells.size(); ++anchor) {
            if (board.Cells[anchor].Up() != up || placed[anchor]) continue;
            for (const Shape* shape : shapes) {
                if (!PlaceShape(*shape, board.Cells[anchor], index, cells) ||
                    std::any_of(cells.begin(), cells.end(), [&](std::int32_t cell) { return placed[At(cell)]; }))
                    continue;
                furthest[anchor] = cells.back();
                break;
            }
        }
    }
    return furthest;
}

}  // namespace tessalune
