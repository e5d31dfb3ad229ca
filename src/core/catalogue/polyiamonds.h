#pragma once

// Polyiamonds: shapes of equal triangles joined edge to edge. Their
// orientations on the grid, and the families of every free polyiamond of
// one size (1 to 8 triangles), each piece with the name texts use for it.

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/grid_position.h"

namespace tessalune {

// The triangles of a shape, moved along the grid so that its first strip is
// 0 and its leftmost triangle lies at X 0 or 1, in search order: two shapes
// are equal when they are the same shape in the same orientation.
using Shape = std::vector<GridPosition>;

// The shape moved as above.
Shape NormalizedShape(const std::vector<GridPosition>& cells);

// The shape turned by turns times 60 degrees, reflected left to right first
// when reflect is set.
Shape TransformedShape(const Shape& shape, int turns, bool reflect);

// The shape's distinct orientations: its six turns, then (with mirror) the
// six turns of its mirror image, each once, the shape itself first.
std::vector<Shape> ShapeOrientations(const Shape& shape, bool mirror);

// The least of the shape's orientations (with mirror: of its mirror image's
// too), the same for every orientation of one piece.
Shape CanonicalShape(const Shape& shape, bool mirror);

// Whether the triangles are joined edge to edge (an empty set is not).
bool IsConnected(const std::vector<GridPosition>& cells);

// Whether the shape is its own mirror image, turned.
bool IsMirrorSymmetric(const Shape& shape);

// The shape drawn as a board file draws cells: one line per strip, "X" a
// triangle and "." none, the triangle in line i, column j pointing up when
// i + j is even.
std::vector<std::string> ShapeDrawing(const Shape& shape);

struct NamedPiece {
    std::string Name;
    Shape Form;
    // A piece of a one-sided set: never turned over.
    bool OneSided = false;
};

struct PolyiamondFamily {
    std::string Name;  // "hexiamonds"
    int Size = 0;      // triangles of each piece
    std::vector<NamedPiece> Pieces;
};

// The families of 1 to 8 triangles, smallest first. The twelve hexiamonds
// are A to L; a piece of any other family is named by its size and its
// place in the family ("7-12"). A family's pieces come in a fixed order, and
// each piece's form is its least orientation (hexiamonds: as they always
// have been drawn).
const std::vector<PolyiamondFamily>& Families();

// The family of that name; none when there is none.
const PolyiamondFamily* FamilyNamed(std::string_view name);

// The family's one-sided set: each of its pieces never turned over, and
// right after a piece that differs from its mirror image that image, named
// as the piece with "m" after it ("7-3m").
std::vector<NamedPiece> OneSidedPieces(const PolyiamondFamily& family);

// A piece of any family by its name, a mirror image ("Am", "7-3m") among
// them; none when there is none.
const NamedPiece* PieceNamed(std::string_view name);

}  // namespace tessalune
