/*
 * Lays out numbered pictures of one board in a grid and turns them into the bytes of an SVG
 * document or a PNG. SheetBytes first gets a SheetLayout, then passes it to SheetSvg or, through a
 * Canvas, to DrawSheet. Both take a picture's place from SheetBoxCorner, so the two formats share
 * one arrangement. The layout holds for the whole sheet: each picture is redrawn at the same scale
 * and cut to the same box, which is measured once from the board itself.
 */
#include "picture/board_sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "picture/board_svg.h"
#include "picture/digit_glyphs.h"
#include "picture/picture_grid.h"
#include "picture/png_encoding.h"

namespace tessalune {

namespace {

// A height no board's drawing reaches: the layout then follows the width alone.
constexpr int UnboundedHeight = 1 << 20;
// Pixels kept round the board's outlines, which the pen draws two wide.
constexpr int OutlineRoom = 2;
// Pixels between a picture's box and its number.
constexpr int NumberGap = 4;

constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;

// The picture laid out for the sheet.
BoardPicture LaidOut(const SheetLayout& layout, const BoardPicture& picture) {
    // A copy, so the caller's picture keeps its layout. Width and XShift go together: the scale is
    // derived from Width, and XShift is added to the positions of fills and marks when they are
    // drawn.
    BoardPicture laidOut = picture;
    laidOut.Width = layout.Picture.Width;
    laidOut.XShift = layout.Picture.XShift;
    return laidOut;
}

// The box round the board's outlines, kept inside the drawing's width.
void FindBox(const BoardDefinition& board, SheetLayout& layout) {
    const Scale scale = BoardScale(layout.DrawWidth, layout.Picture.Width);
    // The limits start reversed, so the first outline replaces them all, and left stays above
    // right only if no outline is reported.
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
    int top = left, bottom = right;
    ForEachOutline(PictureGrid(PictureOfBoard(board, layout.Picture)), scale, [&](int x1, int y1, int x2, int y2) {
        left = std::min({left, x1, x2});
        right = std::max({right, x1, x2});
        top = std::min({top, y1, y2});
        bottom = std::max({bottom, y1, y2});
    });
    // Without this the starting limits would overflow in the sums below.
    if (left > right) left = right = top = bottom = 0;  // a board without cells
    layout.BoxLeft = std::max(left - OutlineRoom, 0);
    layout.BoxTop = std::max(top - OutlineRoom, 0);
    // The right limit is itself a pixel, hence the + 1: outlines from 10 to 50 give BoxLeft 8 and
    // width 53 - 8 = 45, pixels 8 to 52, if the drawing is that wide.
    layout.BoxWidth = std::min(right + OutlineRoom + 1, layout.DrawWidth) - layout.BoxLeft;
    // The height was left open when the picture was laid out, so the drawing is made to end where
    // the box does.
    layout.DrawHeight = bottom + OutlineRoom + 1;
    layout.BoxHeight = layout.DrawHeight - layout.BoxTop;
}

// The number of columns that brings the sheet closest to its aspect.
void ChooseColumns(SheetLayout& layout, std::size_t count) {
    const auto across = [&](int cells, int size) { return 2 * layout.Gap + cells * size + (cells - 1) * layout.Gap; };
    double best = std::numeric_limits<double>::infinity();
    const int most = static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
    for (int columns = 1; columns <= most; ++columns) {
        // Rounded up, so that a partly filled last row counts in full: 10 pictures in 4 columns
        // take (10 + 3) / 4 = 3 rows.
        const int rows = static_cast<int>((count + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
        const int width = across(columns, layout.CellWidth);
        const int height = across(rows, layout.CellHeight);
        // The logarithm weighs ratios evenly: a sheet twice as tall as wanted misses by as much as
        // one half as tall, and 280 by 200 misses by about 0.
        const double miss = std::fabs(std::log(static_cast<double>(height) / width / SheetAspect));
        // Strictly less, so the fewer columns win a tie.
        if (miss < best) {
            best = miss;
            layout.Columns = columns;
            layout.Rows = rows;
            layout.Width = width;
            layout.Height = height;
        }
    }
}

// Cells run row by row. With 4 columns, a gap of 14 and cells of 100 x 80, index 5 is column 1 of
// row 1, at (14 + 114, 14 + 94) = (128, 108). Columns must not be 0, as it is the divisor.
Point CellCorner(const SheetLayout& layout, std::size_t index) {
    const auto columns = static_cast<std::size_t>(layout.Columns);
    const int column = static_cast<int>(index % columns);
    const int row = static_cast<int>(index / columns);
    return {layout.Gap + column * (layout.CellWidth + layout.Gap), layout.Gap + row * (layout.CellHeight + layout.Gap)};
}

void AppendAttribute(std::string& text, const char* name, int value) {
    text.append(" ").append(name).append("=\"").append(std::to_string(value)).append("\"");
}

// Builds the whole message in one expression, because SheetTooLarge has to hand it to its base
// class before its own members exist.
std::string TooLargeText(int width, int height) {
    std::string text = "a PNG sheet of ";
    return text.append(std::to_string(width))
        .append(" x ")
        .append(std::to_string(height))
        .append(" pixels has more than ")
        .append(std::to_string(MostSheetPixels));
}

}  // namespace

// Each step reads what the one before has set: the drawing's width and picture layout give the
// box, the box and the largest number give the cell, and the cell and gap give the grid.
SheetLayout SheetLayoutOf(const BoardDefinition& board, std::size_t count, std::int64_t largest) {
    SheetLayout layout;
    // The narrowest drawing whose triangles have the sheet's side.
    for (layout.DrawWidth = SheetTriangleSide;; ++layout.DrawWidth) {
        layout.Picture = LayoutOf(board, layout.DrawWidth, UnboundedHeight);
        if (BoardScale(layout.DrawWidth, layout.Picture.Width).B >= SheetTriangleSide) break;
    }
    FindBox(board, layout);
    // A negative number would turn into a huge one in the unsigned cast and stretch the cells, so
    // it counts as 0 here.
    const int numberWidth = NumberWidth(static_cast<std::uint64_t>(std::max<std::int64_t>(largest, 0)), SheetNumberScale);
    layout.CellWidth = std::max(layout.BoxWidth, numberWidth);
    layout.CellHeight = layout.BoxHeight + NumberGap + GlyphHeight * SheetNumberScale;
    layout.Gap = SheetTriangleSide;
    // A count of 0 would leave Columns at 0, which CellCorner divides by.
    ChooseColumns(layout, std::max<std::size_t>(count, 1));
    return layout;
}

Point SheetBoxCorner(const SheetLayout& layout, std::size_t index) {
    const Point cell = CellCorner(layout, index);
    return {cell.X + (layout.CellWidth - layout.BoxWidth) / 2, cell.Y};
}

Point SheetNumberCorner(const SheetLayout& layout, std::size_t index, std::int64_t number) {
    const Point cell = CellCorner(layout, index);
    // Measured for this number, not the largest, so that shorter numbers are centred too.
    const int width = NumberWidth(static_cast<std::uint64_t>(number), SheetNumberScale);
    return {cell.X + (layout.CellWidth - width) / 2, cell.Y + layout.BoxHeight + NumberGap};
}

void DrawSheet(Canvas& canvas, const SheetLayout& layout, std::span<const SheetPicture> pictures) {
    canvas.SetBrushColor(White);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    // One drawing serves all pictures in turn; each is pasted onto the sheet before the next is
    // drawn.
    Canvas drawing(layout.DrawWidth, layout.DrawHeight);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        DrawBoard(drawing, LaidOut(layout, pictures[i].Picture));
        const Point box = SheetBoxCorner(layout, i);
        canvas.Paste(drawing, layout.BoxLeft, layout.BoxTop, layout.BoxWidth, layout.BoxHeight, box.X, box.Y);
        const Point number = SheetNumberCorner(layout, i, pictures[i].Number);
        // The brush is still white from the background when the first number is reached.
        canvas.SetBrushColor(Black);
        DrawNumber(canvas, static_cast<std::uint64_t>(pictures[i].Number), number.X, number.Y, SheetNumberScale);
    }
}

std::string SheetSvg(const SheetLayout& layout, std::span<const SheetPicture> pictures) {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
    AppendAttribute(svg, "width", layout.Width);
    AppendAttribute(svg, "height", layout.Height);
    svg.append(" viewBox=\"0 0 ")
        .append(std::to_string(layout.Width))
        .append(" ")
        .append(std::to_string(layout.Height))
        .append("\">\n<rect x=\"0\" y=\"0\"");
    AppendAttribute(svg, "width", layout.Width);
    AppendAttribute(svg, "height", layout.Height);
    svg.append(" fill=\"").append(SvgColour(White)).append("\"/>\n");
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const BoardSvgBody body =
            BoardSvgBodyOf(LaidOut(layout, pictures[i].Picture), layout.DrawWidth, layout.DrawHeight);
        // The group keeps the picture's own pixels: it moves the box to its cell.
        const Point box = SheetBoxCorner(layout, i);
        // A box at 128 on the sheet with BoxLeft 8 is moved by 120, so that the drawing's pixel 8
        // lands on 128.
        svg.append("<g class=\"covering\" transform=\"translate(")
            .append(std::to_string(box.X - layout.BoxLeft))
            .append(",")
            .append(std::to_string(box.Y - layout.BoxTop))
            .append(")\">\n");
        // The box's background, where it is not the sheet's.
        if (body.Background != White) {
            svg.append("<rect");
            AppendAttribute(svg, "x", layout.BoxLeft);
            AppendAttribute(svg, "y", layout.BoxTop);
            AppendAttribute(svg, "width", layout.BoxWidth);
            AppendAttribute(svg, "height", layout.BoxHeight);
            svg.append(" fill=\"").append(SvgColour(body.Background)).append("\"/>\n");
        }
        // Later SVG elements cover earlier ones, so the shapes must follow the background.
        svg.append(body.Shapes);
        // The number's baseline at the bottom of the cell, its middle under the box's.
        svg.append("<text");
        // The coordinates are the group's, so they start from BoxLeft and BoxTop. The viewer
        // centres the text itself, whatever width its font gives the number.
        AppendAttribute(svg, "x", layout.BoxLeft + layout.BoxWidth / 2);
        AppendAttribute(svg, "y", layout.BoxTop + layout.CellHeight);
        svg.append(" font-family=\"sans-serif\"");
        AppendAttribute(svg, "font-size", GlyphHeight * SheetNumberScale);
        svg.append(" text-anchor=\"middle\" fill=\"#000000\">")
            .append(std::to_string(pictures[i].Number))
            .append("</text>\n</g>\n");
    }
    svg.append("</svg>\n");
    return svg;
}

SheetTooLarge::SheetTooLarge(int width, int height)
    : std::runtime_error(TooLargeText(width, height)), width_(width), height_(height) {}

std::vector<unsigned char> SheetBytes(const BoardDefinition& board, std::span<const SheetPicture> pictures,
                                      PictureFormat format) {
    // There must be a last picture, and its number must be the largest, since the cells are made
    // wide enough for it.
    const SheetLayout layout = SheetLayoutOf(board, pictures.size(), pictures.back().Number);
    if (format == PictureFormat::Svg) {
        const std::string svg = SheetSvg(layout, pictures);
        return {svg.begin(), svg.end()};
    }
    // Multiplied in 64 bits, as 50000 x 50000 would overflow an int. The check comes before the
    // Canvas, whose constructor allocates all the pixels; SVG sheets have returned by now and have
    // no such limit.
    if (std::int64_t{layout.Width} * layout.Height > MostSheetPixels) throw SheetTooLarge(layout.Width, layout.Height);
    Canvas canvas(layout.Width, layout.Height);
    DrawSheet(canvas, layout, pictures);
    return EncodePng(canvas);
}

std::string NumberedSheetName(const std::string& path, int number) {
    std::size_t ending = EndingAt(path);
    // Both endings are four characters long; one of another length would need its own count here.
    // "s.svg/" is split into "s" and ".svg/", giving "s-2.svg/" for number 2.
    if (PictureFormatByEnding(path)) ending -= 4;  // ".png" or ".svg"
    std::string name = path.substr(0, ending);
    return name.append("-").append(std::to_string(number)).append(path.substr(ending));
}

}  // namespace tessalune
