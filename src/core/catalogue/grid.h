#pragma once

// Cell numbers of the built-in boards' patterns. A pattern is read in rows
// of ten characters; the character at 1-based position k is cell k. Even
// rows hold down-pointing triangles, odd rows up-pointing ones; column 9 of
// every row is never a board cell. grid_position.h turns cell numbers into
// triangles of the grid.

namespace tessalune {

constexpr int RowLength = 10;

// The last cell a pattern may have.
constexpr int LastGridCell = 300;

}  // namespace tessalune
