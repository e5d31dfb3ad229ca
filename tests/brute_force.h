#pragma once

// Coverings counted the slowest plain way, with nothing of the program's
// search: the board and the pieces as sets of lattice triangles, every
// orientation of a piece found by turning and reflecting it, and every
// covering compared with its images under the board's symmetries.

#include <cstdint>
#include <string>
#include <vector>

#include "grid_geometry.h"

namespace tessalune::testing {

// The triangle in line i, column j of a board file's drawing (up when i + j is even).
Triangle DrawingTriangle(int line, int column);

// The cells of a drawing: "X" a cell.
Shape DrawingShape(const std::vector<std::string>& drawing);

struct BruteForceCount {
    std::int64_t coverings = 0;
    std::int64_t distinct = 0;  // up to the board's turns and reflections
};

// Every covering of the board by the pieces (bit p - 1 for piece p), each
// piece used once, in every orientation.
BruteForceCount CountByBruteForce(const Shape& board, std::uint32_t pieces);

}  // namespace tessalune::testing
