#pragma once

// A board: its cells as a pattern, its size for the drawing, and how many
// orientations of piece 10 a search of it tries.

#include <cstdint>
#include <string>

#include "catalogue/pieces.h"

namespace tessalune {

struct BoardDefinition {
    std::int32_t Width = 0;   // in cells of a pattern row; the drawing scales the board by it
    std::int32_t Height = 0;  // in strips (two pattern rows)
    std::int32_t Syms = 0;    // orientations of piece 10 to try: twelve divided by the board's symmetries
    std::string Name;
    // Rows of ten characters, "X" a cell of the board and "-" none; the
    // character at 1-based position k is cell k (see grid.h).
    std::string Pattern;

    friend bool operator==(const BoardDefinition&, const BoardDefinition&) = default;
};

// The orientation counts a search of the board tries: every orientation,
// except that piece 10 gets the board's Syms.
OrientationCounts SearchedOrientations(const BoardDefinition& board);

// The number of cells in the board's pattern.
int CellCount(const BoardDefinition& board);

}  // namespace tessalune
