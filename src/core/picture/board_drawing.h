#pragma once

// The picture of a board: outlines where neighbouring triangles differ, then
// one flood fill per placement in its piece's colour.

#include "catalogue/board_definition.h"
#include "catalogue/bounded_array.h"
#include "picture/board_picture.h"
#include "picture/canvas.h"
#include "picture/picture_grid.h"

namespace tessalune {

constexpr int ImageWidth = 345;
constexpr int ImageHeight = 537;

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

// Calls line(x1, y1, x2, y2) for every edge of the grid whose two triangles
// differ, in pixels, each in the direction the drawing draws it. Every edge
// is the top, right or left edge of one down triangle.
template <class Line>
void ForEachOutline(const PictureGrid& grid, Scale scale, Line line) {
    for (int row = grid.Top(); row <= grid.Bottom(); ++row)
        for (int x = grid.Left(); x <= grid.Right(); ++x) {
            const GridPosition down{row, x};
            if (down.Up()) continue;
            const std::int32_t value = grid.ValueAt(row, x);
            const SweepTriangle t = SweepTriangleAt(scale, down);
            if (value != grid.ValueAt(row - 1, x)) line(t.XLeft, t.YTop, t.XRight, t.YTop);
            if (value != grid.ValueAt(row, x + 1)) line(t.XRight, t.YTop, t.XApex, t.YBottom);
            if (value != grid.ValueAt(row, x - 1)) line(t.XApex, t.YBottom, t.XLeft, t.YTop);
        }
}

struct Point {
    int X;
    int Y;
};

// The mark in the middle of a triangle (its centroid): a square, Left <= x <
// Right and Top <= y < Bottom in pixels, black, or white on a dark fill.
struct MarkSquare {
    int Left;
    int Top;
    int Right;
    int Bottom;
};
MarkSquare MarkAt(Scale scale, const GridPosition& p);
Color MarkColor(Color fill);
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

// The picture of the board laid out so, every cell free and no fill chosen
// yet.
BoardPicture PictureOfBoard(const BoardDefinition& board, const PictureLayout& layout);
// The same for a picture of another size (LayoutOf(board) is the layout
// for ImageWidth x ImageHeight).
PictureLayout LayoutOf(const BoardDefinition& board, int imageWidth, int imageHeight);

}  // namespace tessalune
