#include "board_drawing.h"

namespace tessalune {

namespace {

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr double StripRatio = 0.866;  // strip height per side, as the picture has always used

}  // namespace

const BoundedArray<TColor, -1, PieceCount> PieceColors = {{
    0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0x808080, 0xFF00FF, 0x008000,
    0x00FF00, 0xC0C0C0, 0x800000, 0x800080, 0xFF0000, 0xFFFF00, 0x000080,
}};

int Round(double value) {
    int lower = static_cast<int>(value);  // toward zero
    if (value < lower) --lower;
    const double fraction = value - lower;
    return fraction > 0.5 || (fraction == 0.5 && lower % 2 != 0) ? lower + 1 : lower;
}

TScale BoardScale(int imageWidth, int boardWidth) {
    const int b = Round(static_cast<double>(imageWidth) / static_cast<double>(boardWidth + 1));
    return {b, Round(b * StripRatio)};
}

TSweepTriangle SweepTriangle(TScale scale, int d, int i) {
    const double shift = i - d * 0.5;
    const int yTop = Round((d + 0.5) * scale.H);
    return {Round((shift + 2.5) * scale.B), Round((shift + 3.5) * scale.B), Round((shift + 3.0) * scale.B), yTop,
            yTop + scale.H};
}

TPoint FillPoint(TScale scale, int cell) {
    const int strip = cell / 20;
    int x = Round(scale.B * ((cell % 10) + 3 - strip * 0.5));
    if (cell % 20 > 10) x -= Round(scale.B / 2.0);
    return {x, scale.H * (strip + 1)};
}

void DrawBoard(TCanvas& canvas, const TSolver& solver) {
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(2);
    canvas.SetBrushColor(clWhite);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());

    const int width = solver.CurPuzzle.Width;
    const int height = solver.CurPuzzle.Height;
    const TScale scale = BoardScale(canvas.Width(), width);

    // Every edge of the grid is the top, right or left edge of one down cell;
    // a line goes where the cells on its two sides differ.
    for (int d = -1; d <= height + 2; ++d) {
        const int q = (height - d) / 2;
        for (int i = 1 - q; i <= width + 3 - q; ++i) {
            const int k = 20 * d + i;
            const std::int32_t value = solver.CellValue(k);
            const TSweepTriangle t = SweepTriangle(scale, d, i);
            if (value != solver.CellValue(k - 10)) {
                canvas.MoveTo(t.XLeft, t.YTop);
                canvas.LineTo(t.XRight, t.YTop);
            }
            if (value != solver.CellValue(k + 11)) {
                canvas.MoveTo(t.XRight, t.YTop);
                canvas.LineTo(t.XApex, t.YBottom);
            }
            if (value != solver.CellValue(k + 10)) {
                canvas.MoveTo(t.XApex, t.YBottom);
                canvas.LineTo(t.XLeft, t.YTop);
            }
        }
    }

    // One fill per stack entry, whatever the depth: at set-up the entries
    // are left over from earlier searches (or 0) and fill what they select.
    for (int n = 1; n <= PieceCount; ++n) {
        const int e = solver.CellStack[n];
        canvas.SetBrushColor(PieceColors[solver.CellValue(e)]);
        const TPoint p = FillPoint(scale, e);
        canvas.FloodFill(p.X, p.Y, clBlack);
    }
}

}  // namespace tessalune
