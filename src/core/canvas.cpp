/*
 * Draws lines, rectangles and flood fills into a pixel buffer in memory, 32 bits a pixel with the
 * alpha byte on top. Position, colours and pen width are kept between calls: MoveTo sets where
 * LineTo starts, LineTo stamps PenSquare along its way, and FillRect and FloodFill take the brush
 * colour. The code here leaves the pixels it paints with alpha 0xFF, and FloodFill depends on that
 * to tell visited pixels from the others.
 */
#include "canvas.h"

#include <algorithm>
#include <cstdlib>

namespace tessalune {

namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;
constexpr std::uint32_t ColorMask = 0x00FFFFFFu;

}  // namespace

// Negative sizes become 0. The buffer is sized from the clamped members, so they have to be
// initialised before pixels_.
TCanvas::TCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Opaque | 0xFFFFFFu) {}

TColor TCanvas::Pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] &
           ColorMask;
}

void TCanvas::FillRect(int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    if (left >= right || top >= bottom) return;
    const std::uint32_t value = Opaque | (brushColor_ & ColorMask);
    // Rows lie one after another in the buffer, so a rectangle of full width is one run.
    if (left == 0 && right == width_) {
        std::fill(Row(top), Row(bottom), value);
        return;
    }
    for (int y = top; y < bottom; ++y) std::fill(Row(y) + left, Row(y) + right, value);
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// An even pen reaches one pixel further up and left than down and right: width 2 at x = 10 covers
// columns 9 and 10.
void TCanvas::PenSquare(int x, int y) {
    const int size = std::max(penWidth_, 1);
    const int left = std::max(x - size / 2, 0);
    const int top = std::max(y - size / 2, 0);
    const int right = std::min(x - size / 2 + size, width_);
    const int bottom = std::min(y - size / 2 + size, height_);
    if (left >= right || top >= bottom) return;
    const std::uint32_t value = Opaque | (penColor_ & ColorMask);
    for (int row = top; row < bottom; ++row) std::fill(Row(row) + left, Row(row) + right, value);
}

void TCanvas::LineTo(int x, int y) {
    // Bresenham's walk from the current point to (x, y), end points included.
    int cx = penX_;
    int cy = penY_;
    const int dx = std::abs(x - cx);
    const int dy = -std::abs(y - cy);
    const int stepX = cx < x ? 1 : -1;
    const int stepY = cy < y ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        PenSquare(cx, cy);
        if (cx == x && cy == y) break;
        // One value serves both tests, so a step may go along x, along y or both: from (0, 0) to
        // (4, 2) the walk visits (1, 1), (2, 1) and (3, 2) on its way.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += stepX;
        }
        if (twice <= dx) {
            error += dx;
            cy += stepY;
        }
    }
    MoveTo(x, y);
}

// Pushes the first pixel of every run of fillable pixels in row[left..right].
void TCanvas::PushSeeds(const std::uint32_t* row, int y, int left, int right, TColor border) {
    // border comes without an alpha byte, as FloodFill has masked it. One seed a run is enough,
    // since FloodFill widens it both ways, even past left and right.
    const std::uint32_t stop = Opaque | border;
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        const bool fillable = row[x] >= Opaque && row[x] != stop;
        if (fillable && !inRun) seeds_.push_back({x, y});
        inRun = fillable;
    }
}

// While a fill runs, the pixels it has painted carry a zero alpha byte: that
// marks them as visited, so pixels that already had the brush colour still
// conduct the fill. The alpha byte is set back once the fill is done.
void TCanvas::FloodFill(int x, int y, TColor border) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    border &= ColorMask;
    const std::uint32_t stop = Opaque | border;
    const auto fillable = [stop](std::uint32_t pixel) { return pixel >= Opaque && pixel != stop; };
    if (!fillable(Row(y)[x])) return;

    const std::uint32_t painting = brushColor_ & ColorMask;  // alpha 0: visited
    seeds_.clear();
    spans_.clear();
    seeds_.push_back({x, y});
    while (!seeds_.empty()) {
        const TSeed seed = seeds_.back();
        seeds_.pop_back();
        std::uint32_t* row = Row(seed.y);
        // A pixel can be seeded from the row above and from the row below; the later seed finds it
        // painted and is dropped.
        if (!fillable(row[seed.x])) continue;
        int left = seed.x;
        while (left > 0 && fillable(row[left - 1])) --left;
        int right = seed.x;
        while (right + 1 < width_ && fillable(row[right + 1])) ++right;
        std::fill(row + left, row + right + 1, painting);
        spans_.push_back({seed.y, left, right});
        if (seed.y > 0) PushSeeds(Row(seed.y - 1), seed.y - 1, left, right, border);
        if (seed.y + 1 < height_) PushSeeds(Row(seed.y + 1), seed.y + 1, left, right, border);
    }
    const std::uint32_t painted = Opaque | painting;
    for (const TSpan& span : spans_) std::fill(Row(span.y) + span.left, Row(span.y) + span.right + 1, painted);
}

}  // namespace tessalune
