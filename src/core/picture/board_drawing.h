#pragma once

// The picture of a board: outlines where neighbouring triangles differ, then
// one flood fill per placement in its piece's colour.

#include "catalogue/board_definition.h"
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

// A down triangle in pixels: top edge from (XLeft, YTop) to (XRight, YTop),
// apex at (XApex, YBottom).
struct SweepTriangle {
    int XLeft;
    int XRight;
    int XApex;
    int YTop;
    int YBottom;
};
SweepTriangle SweepTriangleAt(Scale scale, const GridPosition& down);

struct Point {
    int X;
    int Y;
};
// Where a fill that starts in this triangle starts: halfway up the strip,
// in the middle of the triangle.
Point FillPoint(Scale scale, const GridPosition& p);

// Where a board lies in its picture: the picture's Width and the shift of
// every X. A board with a Width keeps its place; any other is as wide as
// it needs to fill the picture's width, or less where its height needs
// less, and centred.
struct PictureLayout {
    int Width = 0;
    int XShift = 0;
};
PictureLayout LayoutOf(const BoardDefinition& board);
// The same for a picture of another size (LayoutOf(board) is the layout
// for ImageWidth x ImageHeight).
PictureLayout LayoutOf(const BoardDefinition& board, int imageWidth, int imageHeight);

}  // namespace tessalune
