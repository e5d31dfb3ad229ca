#pragma once

// The picture of a board: outlines where neighbouring cells differ, then one
// flood fill per placement in its piece's colour.

#include "bounded_array.h"
#include "canvas.h"
#include "solver.h"

namespace tessalune {

constexpr int ImageWidth = 345;
constexpr int ImageHeight = 537;

// Colour of each cell value: -1 outside, 0 free, 1..12 the pieces.
extern const BoundedArray<TColor, -1, PieceCount> PieceColors;

// Repaints the whole canvas from the solver's CurPuzzle, Board and CellStack.
void DrawBoard(TCanvas& canvas, const TSolver& solver);

}  // namespace tessalune
