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

// Nearest integer, halves to the even neighbour: Round(18.5) = 18, Round(55.5) = 56.
int Round(double value);

// Triangle side B and strip height H in pixels.
struct TScale {
    int B;
    int H;
};
// The scale at which a board of the given width fills an image of the given width.
TScale BoardScale(int imageWidth, int boardWidth);

// The down triangle at sweep position i of strip d: top edge from
// (XLeft, YTop) to (XRight, YTop), apex at (XApex, YBottom).
struct TSweepTriangle {
    int XLeft;
    int XRight;
    int XApex;
    int YTop;
    int YBottom;
};
TSweepTriangle SweepTriangle(TScale scale, int d, int i);

struct TPoint {
    int X;
    int Y;
};
// Where the fill of a placement anchored at this cell starts: halfway up the
// cell's triangle, in the middle.
TPoint FillPoint(TScale scale, int cell);

}  // namespace tessalune
