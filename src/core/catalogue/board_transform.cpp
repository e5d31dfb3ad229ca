#include "catalogue/board_transform.h"

#include <algorithm>
#include <stdexcept>

#include "catalogue/orientation_cells.h"

namespace tessalune {

namespace {

std::array<GridPosition, PieceCells> SortedShape(std::array<GridPosition, PieceCells> shape) {
    std::sort(shape.begin(), shape.end(), SearchOrderLess);
    return shape;
}

// A triangle with the orientation's kind of anchor, far from any edge.
GridPosition AnchorFor(int piece, int orient) {
    const bool up = Pieces().OddRow[piece][orient];
    return {10, up ? 10 : 11};  // up when line + x is even
}

}  // namespace

std::vector<BoardTransform> AllBoardTransforms() {
    std::vector<BoardTransform> all;
    for (const bool reflect : {false, true})
        for (int turns = 0; turns < 6; ++turns) all.push_back({turns, reflect});
    return all;
}

namespace {

// The cells' images, moved along the grid so that the first strip is 0 and
// the leftmost triangle lies at X 0 or 1, in the cells' order.
std::vector<GridPosition> MovedImages(const std::vector<GridPosition>& cells, const BoardTransform& transform) {
    std::vector<GridPosition> moved;
    moved.reserve(cells.size());
    for (const GridPosition& cell : cells) moved.push_back(Transformed(cell, transform.Turns, transform.Reflect));
    if (moved.empty()) return moved;
    int firstLine = moved.front().Line;
    for (const GridPosition& p : moved) firstLine = std::min(firstLine, p.Line);
    // A strip up and half a side right keeps up triangles up.
    for (GridPosition& p : moved) p = {p.Line - firstLine, p.X + firstLine};
    int leftmost = moved.front().X;
    for (const GridPosition& p : moved) leftmost = std::min(leftmost, p.X);
    const int shift = leftmost - (leftmost % 2 + 2) % 2;  // even: the kinds stay
    for (GridPosition& p : moved) p.X -= shift;
    return moved;
}

}  // namespace

std::vector<GridPosition> TransformedCells(const std::vector<GridPosition>& cells, const BoardTransform& transform) {
    std::vector<GridPosition> moved = MovedImages(cells, transform);
    std::sort(moved.begin(), moved.end(), SearchOrderLess);
    return moved;
}

std::vector<int> TransformedIndices(const std::vector<GridPosition>& cells, const BoardTransform& transform) {
    const std::vector<GridPosition> moved = MovedImages(cells, transform);
    std::vector<GridPosition> sorted = moved;
    std::sort(sorted.begin(), sorted.end(), SearchOrderLess);
    std::vector<int> indices;
    indices.reserve(moved.size());
    for (const GridPosition& p : moved)
        indices.push_back(static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), p, SearchOrderLess) - sorted.begin()));
    return indices;
}

BoardTransform Inverse(const BoardTransform& transform) {
    // A reflection followed by a turn is its own inverse.
    if (transform.Reflect) return transform;
    return {(6 - transform.Turns % 6) % 6, false};
}

namespace {

int MatchingOrientation(int piece, int orient, const BoardTransform& transform) {
    std::array<GridPosition, PieceCells> shape = OrientationCells(piece, orient, AnchorFor(piece, orient));
    for (GridPosition& p : shape) p = Transformed(p, transform.Turns, transform.Reflect);
    shape = SortedShape(shape);
    const GridPosition& anchor = shape.front();
    const PieceTable& table = Pieces();
    for (int other = 1; other <= table.OrientCount[piece]; ++other)
        if (table.OddRow[piece][other] == anchor.Up() && SortedShape(OrientationCells(piece, other, anchor)) == shape)
            return other;
    throw std::logic_error("a transformed piece matches none of its orientations");
}

// The orientation each transform takes each orientation of each piece to,
// by the transform's place in AllBoardTransforms.
using OrientationMap = std::array<BoundedArray<BoundedArray<std::int8_t, 1, MaxOrientations>, 1, PieceCount>, 12>;

const OrientationMap& MapOfOrientations() {
    static const OrientationMap map = [] {
        OrientationMap m{};
        const std::vector<BoardTransform> all = AllBoardTransforms();
        for (std::size_t t = 0; t < all.size(); ++t)
            for (int piece = 1; piece <= PieceCount; ++piece)
                for (int orient = 1; orient <= Pieces().OrientCount[piece]; ++orient)
                    m[t][piece][orient] = static_cast<std::int8_t>(MatchingOrientation(piece, orient, all[t]));
        return m;
    }();
    return map;
}

}  // namespace

int TransformedOrientation(int piece, int orient, const BoardTransform& transform) {
    const int turns = (transform.Turns % 6 + 6) % 6;
    return MapOfOrientations()[static_cast<std::size_t>(turns + (transform.Reflect ? 6 : 0))][piece][orient];
}

OrientationSets TransformedOrientations(const OrientationSets& sets, const BoardTransform& transform) {
    OrientationSets moved{};
    for (int piece = 1; piece <= PieceCount; ++piece)
        for (int orient = 1; orient <= Pieces().OrientCount[piece]; ++orient)
            if ((sets[piece] >> (orient - 1) & 1) != 0)
                moved[piece] |= static_cast<std::uint16_t>(1u << (TransformedOrientation(piece, orient, transform) - 1));
    return moved;
}

}  // namespace tessalune
