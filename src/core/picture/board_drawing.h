#pragma once

// The picture of a board: outlines where neighbouring cells differ, then one
// flood fill per placement in its piece's colour.

#include "catalogue/bounded_array.h"
#include "picture/board_picture.h"
#include "picture/canvas.h"

namespace tessalune {

constexpr int ImageWidth = 345;
constexpr int ImageHeight = 537;

// Colour of each cell value: -1 outside, 0 free, 1..12 the pieces.
extern const BoundedArray<Color, -1, PieceCount> PieceColors;

// Paints the whole canvas with the picture.
void DrawBoard(Canvas& canvas, const BoardPicture& picture);

// Nearest integer, halves to the even neighbour: Round(18.5) = 18, Round(55.5) = 56.
int Round(double value);

// Triangle side B and strip height H in pixels.
struct Scale {
    int B;
    int H;
};
// The scale at which a board of the given width fills an image of the given width.
Scale BoardScale(int imageWidth, int boardWidth);

// The down triangle at sweep position i of strip d: top edge from
// (XLeft, YTop) to (XRight, YTop), apex at (XApex, YBottom).
struct SweepTriangle {
    int XLeft;
    int XRight;
    int XApex;
    int YTop;
    int YBottom;
};
SweepTriangle SweepTriangleAt(Scale scale, int d, int i);

struct Point {
    int X;
    int Y;
};
// Where the fill of a placement anchored at this cell starts: halfway up the
// cell's triangle, in the middle.
Point FillPoint(Scale scale, int cell);

}  // namespace tessalune
