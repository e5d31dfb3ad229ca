#pragma once

// A drawing surface of our own: a 32-bit pixel buffer with a pen, a brush,
// lines, rectangle fills, a border-mode flood fill and copies from another
// canvas.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessalune {

// 0x00RRGGBB
using Color = std::uint32_t;

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Pixels row after row, Width() words per row, each 0xFFRRGGBB: the
    // layout of a 32-bit RGB image, so a window can show it without copying.
    const std::uint32_t* Bits() const { return pixels_.data(); }
    // Colour of a pixel (0x00RRGGBB); the point must lie in the bitmap.
    Color Pixel(int x, int y) const;

    void SetPenColor(Color color) { penColor_ = color; }
    void SetPenWidth(int width) { penWidth_ = width; }
    void SetBrushColor(Color color) { brushColor_ = color; }

    // Fills left <= x < right, top <= y < bottom with the brush, clipped.
    void FillRect(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    // Draws a line with the pen from the current point and moves there. Both
    // end points are drawn; a pen of width w paints a w x w square on every
    // pixel of the one-pixel line, so wide lines have no diagonal gaps.
    void LineTo(int x, int y);
    // Paints with the brush every pixel connected to (x, y) that is not of
    // the border colour; nothing when (x, y) is outside or of that colour.
    // Pixels are connected through their four side neighbours.
    void FloodFill(int x, int y, Color border);
    // Copies the source's rectangle of the given size whose top left corner
    // is (left, top) onto this canvas, its corner at (x, y); what lies
    // beyond either canvas is left out.
    void Paste(const Canvas& source, int left, int top, int width, int height, int x, int y);

private:
    struct Span {
        int y;
        int left;
        int right;  // inclusive
    };
    struct Segment {
        int y;
        int left;
        int right;  // inclusive
        int dy;     // +1 below the run it came from, -1 above
    };

    std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    void PenSquare(int x, int y);
    void NotePainted(std::uint32_t pixel);
    bool MayHold(std::uint32_t pixel) const;

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    Color penColor_ = 0x000000;
    int penWidth_ = 1;
    Color brushColor_ = 0xFFFFFF;
    int penX_ = 0;
    int penY_ = 0;
    // The pixel values painted since the whole bitmap was last filled with
    // one colour, while they are few: a value not among them is in no pixel.
    std::array<std::uint32_t, 16> paintedValues_{};
    std::size_t paintedCount_ = 0;
    bool paintedOverflow_ = false;
    // Work lists of FloodFill, kept so that repeated fills reuse their storage.
    std::vector<Segment> segments_;
    std::vector<Span> spans_;
};

}  // namespace tessalune
