#pragma once

// The triangles an orientation of a piece covers when anchored on a triangle.

#include <array>

#include "catalogue/grid_position.h"
#include "catalogue/pieces.h"

namespace tessalune {

// The six triangles, the anchor first and then in search order. The anchor
// must point the way the orientation's anchor does (up when its odd-row
// flag is set).
std::array<GridPosition, PieceCells> OrientationCells(int piece, int orient, const GridPosition& anchor);

}  // namespace tessalune
