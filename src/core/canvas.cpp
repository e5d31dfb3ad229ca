#include "canvas.h"

namespace tessalune {

// Placeholder until the drawing operations land: a white bitmap.
TCanvas::TCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), 0xFFFFFFFFu) {}

TColor TCanvas::Pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * width_ + x)] & 0xFFFFFFu;
}

void TCanvas::FillRect(int, int, int, int) {}
void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}
void TCanvas::LineTo(int x, int y) { MoveTo(x, y); }
void TCanvas::FloodFill(int, int, TColor) {}

}  // namespace tessalune
