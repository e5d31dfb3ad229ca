#include "picture/board_svg.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "picture/board_drawing.h"

namespace tessalune {

namespace {

// The regions of equal values joined edge to edge among the grid's
// triangles, and the colour the drawing's fills give each (none: white).
// Region 0 is the outside that reaches the margin, and with it all of the
// picture beyond the grid.
class Regions {
public:
    explicit Regions(const PictureGrid& grid) : grid_(grid), region_(grid.Size(), -1) {
        Mark(grid.Top(), grid.Left(), 0);
        int next = 1;
        for (int line = grid.Top(); line <= grid.Bottom(); ++line)
            for (int x = grid.Left(); x <= grid.Right(); ++x)
                if (region_[grid.Index(line, x)] < 0) Mark(line, x, next++);
        colours_.assign(static_cast<std::size_t>(next), std::nullopt);
    }

    int RegionAt(int line, int x) const { return grid_.Contains(line, x) ? region_[grid_.Index(line, x)] : 0; }
    void Colour(int region, Color colour) { colours_[static_cast<std::size_t>(region)] = colour; }
    std::optional<Color> ColourOf(int region) const { return colours_[static_cast<std::size_t>(region)]; }

private:
    void Mark(int line, int x, int region) {
        const std::int32_t value = grid_.ValueAt(line, x);
        std::vector<GridPosition> stack{{line, x}};
        region_[grid_.Index(line, x)] = region;
        while (!stack.empty()) {
            const GridPosition p = stack.back();
            stack.pop_back();
            for (const GridPosition& n : EdgeNeighbours(p)) {
                if (!grid_.Contains(n.Line, n.X) || region_[grid_.Index(n.Line, n.X)] >= 0 ||
                    grid_.ValueAt(n.Line, n.X) != value)
                    continue;
                region_[grid_.Index(n.Line, n.X)] = region;
                stack.push_back(n);
            }
        }
    }

    const PictureGrid& grid_;
    std::vector<int> region_;
    std::vector<std::optional<Color>> colours_;
};

// "x,y" or "x y" onto the text.
void AppendPoint(std::string& text, int x, int y, char between) {
    text += std::to_string(x);
    text += between;
    text += std::to_string(y);
}

struct PixelPoint {
    int X;
    int Y;
};

// The corners of a triangle in pixels, as the canvas drawing places them.
std::array<PixelPoint, 3> Corners(Scale scale, const GridPosition& p) {
    if (!p.Up()) {
        const SweepTriangle t = SweepTriangleAt(scale, p);
        return {PixelPoint{t.XLeft, t.YTop}, PixelPoint{t.XRight, t.YTop}, PixelPoint{t.XApex, t.YBottom}};
    }
    // An up triangle is a down triangle of the same place turned over.
    const SweepTriangle below = SweepTriangleAt(scale, {p.Line, p.X});
    return {PixelPoint{below.XApex, below.YTop}, PixelPoint{below.XLeft, below.YBottom},
            PixelPoint{below.XRight, below.YBottom}};
}

}  // namespace

BoardSvgBody BoardSvgBodyOf(const BoardPicture& picture, int width, int height) {
    const Scale scale = BoardScale(width, picture.Width);
    const PictureGrid grid(picture);
    Regions regions(grid);
    // The fills in their order, each over the region it starts in, as on the
    // canvas; one that starts beyond the picture does nothing there.
    for (const GridPosition& fill : picture.Fills) {
        const GridPosition at{fill.Line, fill.X + picture.XShift};
        const Point p = FillPoint(scale, at);
        if (p.X < 0 || p.Y < 0 || p.X >= width || p.Y >= height) continue;
        regions.Colour(regions.RegionAt(at.Line, at.X), picture.ColorOf(grid.ValueAt(at.Line, at.X)));
    }

    BoardSvgBody body;
    body.Background = regions.ColourOf(0).value_or(0xFFFFFF);
    std::string& svg = body.Shapes;
    for (int line = grid.Top(); line <= grid.Bottom(); ++line)
        for (int x = grid.Left(); x <= grid.Right(); ++x) {
            // Every triangle but those of the outside: the board's cells and
            // its holes, which stay white unless a fill reaches them.
            const int region = regions.RegionAt(line, x);
            if (region == 0) continue;
            const auto corners = Corners(scale, {line, x});
            svg += "<polygon points=\"";
            for (std::size_t i = 0; i < corners.size(); ++i) {
                if (i > 0) svg += ' ';
                AppendPoint(svg, corners[i].X, corners[i].Y, ',');
            }
            // Outlined in their own colour, so that no seam of the background
            // shows between neighbouring triangles of one colour (the strips'
            // pixel rows can leave one free between them, which the canvas fills).
            const std::string colour = SvgColour(regions.ColourOf(region).value_or(0xFFFFFF));
            svg += "\" fill=\"" + colour + "\" stroke=\"" + colour + "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n";
        }
    // The outlines.
    std::string path;
    ForEachOutline(grid, scale, [&path](int x1, int y1, int x2, int y2) {
        path += 'M';
        AppendPoint(path, x1, y1, ' ');
        path += 'L';
        AppendPoint(path, x2, y2, ' ');
    });
    svg += "<path d=\"" + path + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2\" stroke-linecap=\"square\"/>\n";
    // The marks of placed pieces, the squares the canvas fills.
    for (const GridPosition& marked : picture.Marked) {
        const GridPosition at{marked.Line, marked.X + picture.XShift};
        const MarkSquare mark = MarkAt(scale, at);
        const Color under = regions.ColourOf(regions.RegionAt(at.Line, at.X)).value_or(0xFFFFFF);
        svg.append("<rect x=\"")
            .append(std::to_string(mark.Left))
            .append("\" y=\"")
            .append(std::to_string(mark.Top))
            .append("\" width=\"")
            .append(std::to_string(mark.Right - mark.Left))
            .append("\" height=\"")
            .append(std::to_string(mark.Bottom - mark.Top))
            .append("\" fill=\"")
            .append(SvgColour(MarkColor(under)))
            .append("\"/>\n");
    }
    return body;
}

std::string SvgColour(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(color & 0xFFFFFFu));
    return text;
}

std::string BoardSvg(const BoardPicture& picture, int width, int height) {
    const BoardSvgBody body = BoardSvgBodyOf(picture, width, height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\">\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" fill=\"" + SvgColour(body.Background) + "\"/>\n";
    svg += body.Shapes;
    svg += "</svg>\n";
    return svg;
}

}  // namespace tessalune
