#include "picture/board_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessalune {

namespace {

constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr double StripRatio = 0.866;  // strip height per side, as the picture has always used

// A pixel inside the triangle that no outline covers, a pixel clear of its
// edges, from its middle row and middle outward: where a fill starts when
// FillPoint lies on an outline, as it can where triangles are a few pixels
// wide. Every pixel so found lies in the region of the triangle's piece.
// None when the outlines cover the whole triangle.
std::optional<Point> ClearPixelInside(const Canvas& canvas, Scale scale, const GridPosition& p) {
    const SweepTriangle t = SweepTriangleAt(scale, p);
    const int base = p.Up() ? t.YBottom : t.YTop;
    const int apex = p.Up() ? t.YTop : t.YBottom;
    const int middle = (t.YTop + t.YBottom) / 2;
    for (int step = 0; step < 2 * (t.YBottom - t.YTop); ++step) {
        const int y = middle + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
        if (y <= t.YTop || y >= t.YBottom || y >= canvas.Height()) continue;
        const double along = static_cast<double>(y - base) / (apex - base);  // 0 at the base, 1 at the apex
        const int left = static_cast<int>(std::ceil(t.XLeft + along * (t.XApex - t.XLeft))) + 1;
        const int right = static_cast<int>(std::floor(t.XRight + along * (t.XApex - t.XRight))) - 1;
        const int centre = (left + right) / 2;
        for (int from = 0; from <= right - left; ++from) {
            const int x = centre + (from % 2 == 0 ? from / 2 : -(from + 1) / 2);
            if (x >= left && x <= right && x >= 0 && x < canvas.Width() && canvas.Pixel(x, y) != Black)
                return Point{x, y};
        }
    }
    return std::nullopt;
}

}  // namespace

const BoundedArray<Color, -1, PieceCount> PieceColors = {{
    0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0x808080, 0xFF00FF, 0x008000,
    0x00FF00, 0xC0C0C0, 0x800000, 0x800080, 0xFF0000, 0xFFFF00, 0x000080,
}};

int Round(double value) {
    int lower = static_cast<int>(value);  // toward zero
    if (value < lower) --lower;
    const double fraction = value - lower;
    return fraction > 0.5 || (fraction == 0.5 && lower % 2 != 0) ? lower + 1 : lower;
}

Scale BoardScale(int imageWidth, int boardWidth) {
    const int b = Round(static_cast<double>(imageWidth) / static_cast<double>(boardWidth + 1));
    return {b, Round(b * StripRatio)};
}

SweepTriangle SweepTriangleAt(Scale scale, const GridPosition& down) {
    const double left = down.X / 2.0 + 3.0;  // in triangle sides
    const int yTop = Round((down.Line + 0.5) * scale.H);
    return {Round(left * scale.B), Round((left + 1.0) * scale.B), Round((left + 0.5) * scale.B), yTop,
            yTop + scale.H};
}

Point FillPoint(Scale scale, const GridPosition& p) {
    // The middle of a down triangle lies half a side right of its left
    // corner, that of an up triangle a whole side.
    const int y = scale.H * (p.Line + 1);
    if (!p.Up()) return {Round(scale.B * ((p.X + 1) / 2.0 + 3.0)), y};
    return {Round(scale.B * ((p.X + 2) / 2.0 + 3.0)) - Round(scale.B / 2.0), y};
}

MarkSquare MarkAt(Scale scale, const GridPosition& p) {
    // An up triangle has the corners of the down triangle of its place
    // turned over: its apex on top.
    const SweepTriangle t = SweepTriangleAt(scale, p);
    const int x = Round((t.XLeft + t.XRight + t.XApex) / 3.0);
    const int y = p.Up() ? Round((t.YTop + 2.0 * t.YBottom) / 3.0) : Round((2.0 * t.YTop + t.YBottom) / 3.0);
    const int half = std::max(1, scale.B / 14);
    return {x - half, y - half, x + half + 1, y + half + 1};
}

Color MarkColor(Color fill) {
    const double luma = 0.299 * (fill >> 16 & 0xFF) + 0.587 * (fill >> 8 & 0xFF) + 0.114 * (fill & 0xFF);
    return luma < 96.0 ? White : Black;
}

PictureLayout LayoutOf(const BoardDefinition& board) { return LayoutOf(board, ImageWidth, ImageHeight); }

PictureLayout LayoutOf(const BoardDefinition& board, int imageWidth, int imageHeight) {
    if (board.Width > 0 || board.Cells.empty()) return {board.Width, 0};
    int left = board.Cells.front().X, right = left, lines = 0;
    for (const GridPosition& c : board.Cells) {
        left = std::min(left, c.X);
        right = std::max(right, c.X + 2);
        lines = std::max(lines, c.Line + 1);
    }
    // Half sides to whole sides, and wider while the strips do not fit.
    int width = std::max((right - left + 1) / 2, 1);
    while (Round(BoardScale(imageWidth, width).H * (lines + 0.5)) > imageHeight) ++width;
    // The middle of the board, in half sides, to the middle of the picture,
    // by an even shift so that triangles keep their kind. That can leave it
    // half a side off the middle; where that brings an edge of the board
    // closer to the picture's than a quarter of a side, a smaller scale
    // gives it room.
    PictureLayout layout;
    for (int tries = 0; tries < 3; ++tries, ++width) {
        const Scale scale = BoardScale(imageWidth, width);
        const double middle = 4.0 * (imageWidth / 2.0 / scale.B - 3.0);
        layout = {width, 2 * static_cast<int>(std::lround((middle - (left + right)) / 4.0))};
        const double leftEdge = scale.B * ((left + layout.XShift) / 2.0 + 3.0);
        const double rightEdge = scale.B * ((right + layout.XShift) / 2.0 + 3.0);
        if (std::min(leftEdge, imageWidth - rightEdge) >= scale.B / 4.0) break;
    }
    return layout;
}

BoardPicture PictureOfBoard(const BoardDefinition& board, const PictureLayout& layout) {
    BoardPicture picture;
    picture.Width = layout.Width;
    picture.XShift = layout.XShift;
    for (const GridPosition& cell : board.Cells)
        picture.Cells.push_back({static_cast<std::int16_t>(cell.Line), static_cast<std::int16_t>(cell.X), 0});  // free
    return picture;
}

std::int32_t BoardPicture::ValueAt(const GridPosition& p) const {
    for (const PictureCell& c : Cells)
        if (c.Line == p.Line && c.X == p.X) return c.Value;
    return -1;
}

void DrawBoard(Canvas& canvas, const BoardPicture& picture) {
    canvas.SetPenColor(Black);
    canvas.SetPenWidth(2);
    canvas.SetBrushColor(White);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    const Scale scale = BoardScale(canvas.Width(), picture.Width);

    const PictureGrid grid(picture);
    ForEachOutline(grid, scale, [&canvas](int x1, int y1, int x2, int y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    });

    // One fill per entry, however many pieces are on the board: at a
    // search's set-up the entries are left over from earlier searches (or
    // none yet) and fill what they select.
    for (const GridPosition& fill : picture.Fills) {
        const GridPosition shifted{fill.Line, fill.X + picture.XShift};
        canvas.SetBrushColor(picture.ColorOf(grid.ValueAt(shifted.Line, shifted.X)));
        Point p = FillPoint(scale, shifted);
        if (p.X >= 0 && p.Y >= 0 && p.X < canvas.Width() && p.Y < canvas.Height() && canvas.Pixel(p.X, p.Y) == Black) {
            const std::optional<Point> clear = ClearPixelInside(canvas, scale, shifted);
            if (!clear) continue;
            p = *clear;
        }
        canvas.FloodFill(p.X, p.Y, Black);
    }
    // The marks go on after the fills, which they would stop.
    for (const GridPosition& marked : picture.Marked) {
        const GridPosition shifted{marked.Line, marked.X + picture.XShift};
        canvas.SetBrushColor(MarkColor(picture.ColorOf(grid.ValueAt(shifted.Line, shifted.X))));
        const MarkSquare mark = MarkAt(scale, shifted);
        canvas.FillRect(mark.Left, mark.Top, mark.Right, mark.Bottom);
    }
}

}  // namespace tessalune
