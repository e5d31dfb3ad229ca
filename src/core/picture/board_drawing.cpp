#include "picture/board_drawing.h"

namespace tessalune {

namespace {

constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr double StripRatio = 0.866;  // strip height per side, as the picture has always used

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

SweepTriangle SweepTriangleAt(Scale scale, int d, int i) {
    const double shift = i - d * 0.5;
    const int yTop = Round((d + 0.5) * scale.H);
    return {Round((shift + 2.5) * scale.B), Round((shift + 3.5) * scale.B), Round((shift + 3.0) * scale.B), yTop,
            yTop + scale.H};
}

Point FillPoint(Scale scale, int cell) {
    constexpr int StripLength = 2 * RowLength;
    const int strip = cell / StripLength;
    int x = Round(scale.B * ((cell % RowLength) + 3 - strip * 0.5));
    if (cell % StripLength > RowLength) x -= Round(scale.B / 2.0);
    return {x, scale.H * (strip + 1)};
}

void DrawBoard(Canvas& canvas, const BoardPicture& picture) {
    canvas.SetPenColor(Black);
    canvas.SetPenWidth(2);
    canvas.SetBrushColor(White);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());

    const int width = picture.Width;
    const int height = picture.Height;
    const Scale scale = BoardScale(canvas.Width(), width);

    // Every edge of the grid is the top, right or left edge of one down cell;
    // a line goes where the cells on its two sides differ.
    for (int d = -1; d <= height + 2; ++d) {
        const int q = (height - d) / 2;
        for (int i = 1 - q; i <= width + 3 - q; ++i) {
            const int k = 2 * RowLength * d + i;
            const std::int32_t value = picture.CellValue(k);
            const SweepTriangle t = SweepTriangleAt(scale, d, i);
            if (value != picture.CellValue(k - RowLength)) {
                canvas.MoveTo(t.XLeft, t.YTop);
                canvas.LineTo(t.XRight, t.YTop);
            }
            if (value != picture.CellValue(k + RowLength + 1)) {
                canvas.MoveTo(t.XRight, t.YTop);
                canvas.LineTo(t.XApex, t.YBottom);
            }
            if (value != picture.CellValue(k + RowLength)) {
                canvas.MoveTo(t.XApex, t.YBottom);
                canvas.LineTo(t.XLeft, t.YTop);
            }
        }
    }

    // One fill per entry, however many pieces are on the board: at a
    // search's set-up the entries are left over from earlier searches (or 0)
    // and fill what they select.
    for (const std::int32_t e : picture.FillCells) {
        canvas.SetBrushColor(PieceColors[picture.CellValue(e)]);
        const Point p = FillPoint(scale, e);
        canvas.FloodFill(p.X, p.Y, Black);
    }
}

}  // namespace tessalune
