/*
 * Turns cell numbers into triangles with whole-number corners, so that turning, reflecting and
 * comparing shapes is exact. A triangle keeps its corners sorted and a shape is an ordered set of
 * triangles, so equal shapes are equal sets. Normalised takes the position out of a shape; Orbit,
 * SymmetryCount and CanonicalForm then compare the normalised images that Transform gives.
 * Polyiamonds grows pieces through SideNeighbours and merges equal ones by their CanonicalForm,
 * without using cell numbers.
 */
#include "grid_geometry.h"

#include <algorithm>

#include "pattern_cells.h"

namespace tessalune::testing {

namespace {

// Corner (x, y) in half sides and strip heights; x + y is always odd.
LatticePoint ToLattice(int x, int y) { return {(x - y - 1) / 2, y}; }

// Sends (1, 0) to (0, 1) and (0, 1) to (-1, 1), a turn by 60 degrees; six of them give the
// identity.
LatticePoint Turn(LatticePoint p) { return {-p.second, p.first + p.second}; }
LatticePoint Reflect(LatticePoint p) { return {p.first + p.second, -p.second}; }

Triangle Sorted(Triangle t) {
    std::sort(t.begin(), t.end());
    return t;
}

}  // namespace

// Rows 2d and 2d + 1 share strip d: a cell of the even row has two corners on line d, one of the
// odd row has one. Each strip starts half a side further left, hence the -d. Cell 1 gives (0, 0),
// (0, 1), (1, 0) and cell 11 gives (-1, 1), (0, 0), (0, 1).
Triangle CellTriangle(int cell) {
    const int row = CellRow(cell);
    const int c = CellColumn(cell);
    const int d = row / 2;
    if (row % 2 == 0)
        return Sorted({ToLattice(2 * c - d + 1, d), ToLattice(2 * c - d + 3, d),
                       ToLattice(2 * c - d + 2, d + 1)});
    return Sorted({ToLattice(2 * c - d + 1, d), ToLattice(2 * c - d, d + 1),
                   ToLattice(2 * c - d + 2, d + 1)});
}

Shape Transform(const Shape& shape, int turns, bool reflect) {
    Shape result;
    for (Triangle t : shape) {
        for (LatticePoint& p : t) {
            if (reflect) p = Reflect(p);
            for (int i = 0; i < turns; ++i) p = Turn(p);
        }
        // The map can change the order of the corners, so they are sorted again before the set
        // compares them.
        result.insert(Sorted(t));
    }
    return result;
}

// Needs at least one triangle. Subtracting one point from all corners keeps their order, so no new
// sort is needed.
Shape Normalised(const Shape& shape) {
    LatticePoint low = shape.begin()->front();
    for (const Triangle& t : shape) low = std::min(low, t.front());
    Shape result;
    for (Triangle t : shape) {
        for (LatticePoint& p : t) p = {p.first - low.first, p.second - low.second};
        result.insert(t);
    }
    return result;
}

// Images that coincide merge in the set: a single triangle has 2 images and a SymmetryCount of 6.
std::set<Shape> Orbit(const Shape& shape) {
    std::set<Shape> images;
    for (int turns = 0; turns < 6; ++turns)
        for (const bool reflect : {false, true}) images.insert(Normalised(Transform(shape, turns, reflect)));
    return images;
}

int SymmetryCount(const Shape& shape) {
    const Shape self = Normalised(shape);
    int count = 0;
    for (int turns = 0; turns < 6; ++turns)
        for (const bool reflect : {false, true})
            if (Normalised(Transform(shape, turns, reflect)) == self) ++count;
    return count;
}

Shape ShapeOfCells(const std::vector<int>& cells) {
    Shape shape;
    for (const int cell : cells) shape.insert(CellTriangle(cell));
    return shape;
}

// The list of reached cells is also the queue, so it is walked by index while it grows. Cells must
// be distinct: a repeated one is reached once but counted twice, which gives false.
bool EdgeConnected(const std::vector<int>& cells) {
    if (cells.empty()) return true;
    std::vector<int> reached{cells.front()};
    for (std::size_t i = 0; i < reached.size(); ++i)
        for (const int n : EdgeNeighbours(reached[i]))
            if (std::find(cells.begin(), cells.end(), n) != cells.end() &&
                std::find(reached.begin(), reached.end(), n) == reached.end())
                reached.push_back(n);
    return reached.size() == cells.size();
}

std::array<Triangle, 3> SideNeighbours(const Triangle& t) {
    std::array<Triangle, 3> neighbours;
    for (std::size_t far = 0; far < 3; ++far) {
        const LatticePoint& p = t[(far + 1) % 3];
        const LatticePoint& q = t[(far + 2) % 3];
        // For corners (0, 0), (0, 1), (1, 0) and far = 0 this is (1, 1).
        const LatticePoint r{p.first + q.first - t[far].first, p.second + q.second - t[far].second};
        neighbours[far] = Sorted({p, q, r});
    }
    return neighbours;
}

Shape CanonicalForm(const Shape& shape, bool mirror) {
    Shape least = Normalised(shape);
    for (int turns = 0; turns < 6; ++turns)
        for (const bool reflect : {false, true})
            if (mirror || !reflect) least = std::min(least, Normalised(Transform(shape, turns, reflect)));
    return least;
}

std::vector<Shape> Polyiamonds(int size, bool oneSided) {
    // Every polyiamond has a triangle whose removal leaves a polyiamond, so
    // growing one canonical form of each smaller piece reaches them all.
    std::set<Shape> level{Shape{Sorted({LatticePoint{0, 0}, LatticePoint{1, 0}, LatticePoint{0, 1}})}};
    for (int grown = 1; grown < size; ++grown) {
        std::set<Shape> next;
        for (const Shape& shape : level)
            for (const Triangle& t : shape)
                for (const Triangle& n : SideNeighbours(t)) {
                    // Adding a triangle already there would leave the piece at its old size.
                    if (shape.contains(n)) continue;
                    Shape larger = shape;
                    larger.insert(n);
                    next.insert(CanonicalForm(larger, !oneSided));
                }
        level = std::move(next);
    }
    return {level.begin(), level.end()};
}

}  // namespace tessalune::testing
