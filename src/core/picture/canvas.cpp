#include "picture/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessalune {

namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;
constexpr std::uint32_t ColorMask = 0x00FFFFFFu;

// Bresenham's walk from (x0, y0) to (x1, y1), end points included.
template <typename Plot>
void WalkLine(int x0, int y0, int x1, int y1, Plot plot) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

#if defined(__SSE2__)
// Lanes of all ones where the four pixels can be filled: opaque (negative as
// signed words; pixels marked as painted have a zero alpha byte), not of the
// border colour and not already painted.
__m128i FillableLanes(__m128i pixels, __m128i stops, __m128i paint) {
    const __m128i opaque = _mm_cmplt_epi32(pixels, _mm_setzero_si128());
    const __m128i taken = _mm_or_si128(_mm_cmpeq_epi32(pixels, stops), _mm_cmpeq_epi32(pixels, paint));
    return _mm_andnot_si128(taken, opaque);
}
#endif

// Paints whole blocks of fillable pixels from row[at] up to row[end - 1] and
// returns where the first block with a painted or border pixel begins.
int PaintBlocks(std::uint32_t* row, int at, int end, std::uint32_t stop, std::uint32_t painting) {
#if defined(__SSE2__)
    const __m128i stops = _mm_set1_epi32(static_cast<int>(stop));
    const __m128i paint = _mm_set1_epi32(static_cast<int>(painting));
    for (; at + 4 <= end; at += 4) {
        auto* block = reinterpret_cast<__m128i*>(row + at);
        if (_mm_movemask_epi8(FillableLanes(_mm_loadu_si128(block), stops, paint)) != 0xFFFF) break;
        _mm_storeu_si128(block, paint);
    }
#else
    (void)row;
    (void)end;
    (void)stop;
    (void)painting;
#endif
    return at;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Opaque | 0xFFFFFFu) {
    NotePainted(Opaque | 0xFFFFFFu);
}

void Canvas::NotePainted(std::uint32_t pixel) {
    if (MayHold(pixel)) return;
    if (paintedCount_ == paintedValues_.size()) {
        paintedOverflow_ = true;
        return;
    }
    paintedValues_[paintedCount_++] = pixel;
}

bool Canvas::MayHold(std::uint32_t pixel) const {
    if (paintedOverflow_) return true;
    const auto painted = std::span(paintedValues_).first(paintedCount_);
    return std::find(painted.begin(), painted.end(), pixel) != painted.end();
}

Color Canvas::Pixel(int x, int y) const {
    return Row(y)[x] & ColorMask;
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    if (left >= right || top >= bottom) return;
    const std::uint32_t value = Opaque | (brushColor_ & ColorMask);
    if (left == 0 && top == 0 && right == width_ && bottom == height_) {
        paintedCount_ = 0;
        paintedOverflow_ = false;
    }
    NotePainted(value);
    if (left == 0 && right == width_) {
        // memset stores several times faster than a word-by-word fill; it
        // serves values made of four equal bytes, white among them.
        if (value == (value & 0xFFu) * 0x01010101u)
            std::memset(Row(top), static_cast<int>(value & 0xFFu),
                        static_cast<std::size_t>(bottom - top) * static_cast<std::size_t>(width_) * sizeof value);
        else
            std::fill(Row(top), Row(bottom), value);
        return;
    }
    for (int y = top; y < bottom; ++y) std::fill(Row(y) + left, Row(y) + right, value);
}

void Canvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::PenSquare(int x, int y) {
    const int size = std::max(penWidth_, 1);
    const int left = std::max(x - size / 2, 0);
    const int top = std::max(y - size / 2, 0);
    const int right = std::min(x - size / 2 + size, width_);
    const int bottom = std::min(y - size / 2 + size, height_);
    if (left >= right || top >= bottom) return;
    const std::uint32_t value = Opaque | (penColor_ & ColorMask);
    for (int row = top; row < bottom; ++row) std::fill(Row(row) + left, Row(row) + right, value);
}

void Canvas::LineTo(int x, int y) {
    const int size = std::max(penWidth_, 1);
    const int offset = size / 2;
    const bool inside = std::min(penX_, x) - offset >= 0 && std::min(penY_, y) - offset >= 0 &&
                        std::max(penX_, x) - offset + size <= width_ &&
                        std::max(penY_, y) - offset + size <= height_;
    const std::uint32_t value = Opaque | (penColor_ & ColorMask);
    NotePainted(value);
    const std::ptrdiff_t stride = width_;
    if (inside && size == 2) {
        WalkLine(penX_, penY_, x, y, [&](int px, int py) {
            std::uint32_t* p = Row(py - 1) + (px - 1);
            p[0] = p[1] = p[stride] = p[stride + 1] = value;
        });
    } else if (inside) {
        WalkLine(penX_, penY_, x, y, [&](int px, int py) {
            std::uint32_t* p = Row(py - offset) + (px - offset);
            for (int row = 0; row < size; ++row, p += stride) std::fill(p, p + size, value);
        });
    } else {
        WalkLine(penX_, penY_, x, y, [&](int px, int py) { PenSquare(px, py); });
    }
    MoveTo(x, y);
}

// A fill must tell the pixels it has painted from those that had the brush
// colour before, which still conduct it. When the brush colour is in no
// pixel (or is the border colour) the final colour tells them apart;
// otherwise painted pixels carry a zero alpha byte until the fill is done.
//
// Each segment is a stretch of a row to examine, below (dy = 1) or above
// (dy = -1) a run painted before. Every run found there is painted whole and
// leads on in the same direction; where it reaches past the stretch it may
// also lead back round a corner.
void Canvas::FloodFill(int x, int y, Color border) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::uint32_t stop = Opaque | (border & ColorMask);
    const std::uint32_t brush = Opaque | (brushColor_ & ColorMask);
    const bool marked = brush != stop && MayHold(brush);
    const std::uint32_t painting = marked ? brush & ColorMask : brush;
    const auto fillable = [stop, painting](std::uint32_t pixel) {
        return pixel >= Opaque && pixel != stop && pixel != painting;
    };
    if (!fillable(Row(y)[x])) return;
    NotePainted(brush);

    segments_.clear();
    spans_.clear();
    const auto push = [this](int row, int left, int right, int dy) {
        if (row >= 0 && row < height_) segments_.push_back({row, left, right, dy});
    };
    // Leading back round a corner usually finds only painted or border
    // pixels: look before queueing, from the first fillable pixel on.
    const auto pushBack = [&](int row, int left, int right, int dy) {
        if (row < 0 || row >= height_) return;
        const std::uint32_t* pixels = Row(row);
        for (int at = left; at <= right; ++at)
            if (fillable(pixels[at])) {
                segments_.push_back({row, at, right, dy});
                return;
            }
    };
    push(y + 1, x, x, 1);
    push(y, x, x, -1);
    while (!segments_.empty()) {
        const Segment s = segments_.back();
        segments_.pop_back();
        std::uint32_t* row = Row(s.y);
        int at = s.left;
        while (at <= s.right) {
            if (!fillable(row[at])) {
                ++at;
                continue;
            }
            int left = at;
            if (left == s.left)
                while (left > 0 && fillable(row[left - 1])) row[--left] = painting;
            at = PaintBlocks(row, at, width_, stop, painting);
            while (at < width_ && fillable(row[at])) row[at++] = painting;
            const int right = at - 1;
            if (marked) spans_.push_back({s.y, left, right});
            push(s.y + s.dy, left, right, s.dy);
            if (left < s.left) pushBack(s.y - s.dy, left, s.left - 1, -s.dy);
            if (right > s.right) pushBack(s.y - s.dy, s.right + 1, right, -s.dy);
            ++at;  // row[at] is not fillable
        }
    }
    for (const Span& span : spans_) std::fill(Row(span.y) + span.left, Row(span.y) + span.right + 1, brush);
}

void Canvas::Paste(const Canvas& source, int left, int top, int width, int height, int x, int y) {
    // Clipped to the source, then to this canvas.
    const int skipX = std::max({0, -left, -x});
    const int skipY = std::max({0, -top, -y});
    width = std::min({width, source.width_ - left, width_ - x});
    height = std::min({height, source.height_ - top, height_ - y});
    if (skipX >= width || skipY >= height) return;
    std::uint32_t noted = 0;  // no pixel holds 0: every value in the bitmap is opaque
    for (int row = skipY; row < height; ++row) {
        const std::uint32_t* from = source.pixels_.data() +
                                    static_cast<std::ptrdiff_t>(top + row) * source.width_ + (left + skipX);
        std::uint32_t* to = Row(y + row) + (x + skipX);
        for (int column = skipX; column < width; ++column, ++from, ++to) {
            *to = Opaque | (*from & ColorMask);
            if (*to != noted) NotePainted(noted = *to);
        }
    }
}

}  // namespace tessalune
