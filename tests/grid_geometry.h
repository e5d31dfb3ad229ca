#pragma once

// Triangles of the grid as sets of lattice corners, with the twelve grid
// symmetries, so that tests can compare shapes independently of cell numbers.

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace tessalune::testing {

// A lattice point (a, b) stands for a*e1 + b*e2 with e1, e2 unit vectors 60
// degrees apart.
using LatticePoint = std::pair<int, int>;
using Triangle = std::array<LatticePoint, 3>;  // corners, sorted
using Shape = std::set<Triangle>;

// The triangle of a cell number, from the corner table of the grid.
Triangle CellTriangle(int cell);

// Turn by 60 degrees * turns, optionally reflected first, about the origin.
Shape Transform(const Shape& shape, int turns, bool reflect);

// The shape moved so that its smallest corner is the origin.
Shape Normalised(const Shape& shape);

// The distinct normalised images of a shape under the twelve symmetries.
std::set<Shape> Orbit(const Shape& shape);

// Number of the twelve symmetries that map the shape onto itself (up to a shift).
int SymmetryCount(const Shape& shape);

Shape ShapeOfCells(const std::vector<int>& cells);

// Whether cells are joined edge to edge (by the neighbour rule of cell numbers).
bool EdgeConnected(const std::vector<int>& cells);

// The three triangles that share an edge with the triangle: each edge's
// opposite corner reflected through the edge's midpoint.
std::array<Triangle, 3> SideNeighbours(const Triangle& t);

// The least normalised image of the shape under the six turns, and with
// mirror under their reflections too: equal for shapes that are one piece.
Shape CanonicalForm(const Shape& shape, bool mirror);

// Every polyiamond of the size, grown triangle by triangle, each once as its
// canonical form: free (turned over too) or one-sided (only turned).
std::vector<Shape> Polyiamonds(int size, bool oneSided);

}  // namespace tessalune::testing
