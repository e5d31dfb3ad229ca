#pragma once

// A board turned and reflected as a whole. Its coverings are those of the
// original turned and reflected alike, a piece's orientations going over to
// the orientations of its turned shape; a search may take whichever turn of
// a board it searches fastest.

#include <vector>

#include "catalogue/grid_position.h"
#include "catalogue/pieces.h"

namespace tessalune {

// Turns by 60 degrees, after a reflection left to right when Reflect is set.
struct BoardTransform {
    int Turns = 0;
    bool Reflect = false;

    friend bool operator==(const BoardTransform&, const BoardTransform&) = default;
};

// All twelve, the identity first.
std::vector<BoardTransform> AllBoardTransforms();

// The cells transformed, in search order, moved along the grid so that the
// first strip is 0 and the leftmost triangle lies at X 0 or 1.
std::vector<GridPosition> TransformedCells(const std::vector<GridPosition>& cells, const BoardTransform& transform);

// Where each cell's image lies in TransformedCells(cells, transform): its index there.
std::vector<int> TransformedIndices(const std::vector<GridPosition>& cells, const BoardTransform& transform);

// The transform that undoes the given one.
BoardTransform Inverse(const BoardTransform& transform);

// The orientation of the piece whose shape is that of the given orientation
// transformed.
int TransformedOrientation(int piece, int orient, const BoardTransform& transform);

// Each piece's set of orientations, transformed.
OrientationSets TransformedOrientations(const OrientationSets& sets, const BoardTransform& transform);

}  // namespace tessalune
