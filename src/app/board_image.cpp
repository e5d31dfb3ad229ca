#include "board_image.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>

#include "picture/board_drawing.h"
#include "picture/picture_grid.h"
#include "session/search_state.h"

namespace tessalune {

namespace {

QImage ViewOf(const Canvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                  canvas.Width() * static_cast<qsizetype>(sizeof(std::uint32_t)), QImage::Format_RGB32);
}

// Whether the outline of the picture drawn on a canvas of this size stays
// inside it.
bool OutlineFits(const BoardPicture& outline, const QSize& canvas) {
    bool fits = true;
    ForEachOutline(PictureGrid(outline), BoardScale(canvas.width(), outline.Width), [&](int x1, int y1, int x2, int y2) {
        if (std::max(x1, x2) >= canvas.width() || std::max(y1, y2) >= canvas.height()) fits = false;
    });
    return fits;
}

// The design's shape at this width.
QSize DesignShape(int width) {
    return {width, std::max(1, Round(ImageHeight * static_cast<double>(width) / ImageWidth))};
}

}  // namespace

// The canvas for a widget of this size: the design's shape, scaled by as
// much as fits; the design's size itself when the widget has it. A board's
// scale is rounded to whole pixels, which can make its drawing on a canvas
// of another size larger than the design's drawing scaled: the canvas is
// then as much narrower as keeps the outline inside it. A board laid out
// anew for each canvas (refitted) takes the whole widget, so that a wide
// board grows with a wide window.
QSize BoardImage::CanvasSize(const QSize& widget) const {
    if (refittedBoard_ && widget.width() > 0 && widget.height() > 0) return widget;
    const double scale = std::min(static_cast<double>(widget.width()) / ImageWidth,
                                  static_cast<double>(widget.height()) / ImageHeight);
    QSize canvas{std::max(1, Round(ImageWidth * scale)), std::max(1, Round(ImageHeight * scale))};
    if (canvas == QSize(ImageWidth, ImageHeight) || !outline_) return canvas;
    // Worked out once for each size: every paint asks.
    if (fitted_ && fitted_->first == canvas) return fitted_->second;
    const QSize scaled = canvas;
    for (int width = canvas.width(); width > 1 && !OutlineFits(*outline_, canvas);) canvas = DesignShape(--width);
    fitted_.emplace(scaled, canvas);
    return canvas;
}

BoardImage::BoardImage(QWidget* parent)
    : QWidget(parent), canvas_(ImageWidth, ImageHeight), view_(ViewOf(canvas_)) {
    resize(ImageWidth, ImageHeight);
}

QSize BoardImage::sizeHint() const { return {ImageWidth, ImageHeight}; }

QRect BoardImage::CanvasArea() const {
    const QSize canvas = CanvasSize(size());
    return {(width() - canvas.width()) / 2, (height() - canvas.height()) / 2, canvas.width(), canvas.height()};
}

void BoardImage::Draw(const BoardPicture& picture) {
    pending_ = picture;
    drawingPending_ = true;
    hasPicture_ = true;
    update();
}

void BoardImage::SetBoard(const BoardDefinition& board) {
    if (board.Width > 0) {
        refittedBoard_.reset();
        outline_ = PictureOfBoard(board, LayoutOf(board));
        fitted_.reset();
    } else {
        refittedBoard_ = board;
        outline_.reset();
    }
    FitCanvas();
    update();
}

void BoardImage::DrawPending() {
    FitCanvas();
    if (!drawingPending_) return;
    drawingPending_ = false;
    DrawBoard(canvas_, CanvasPicture());
}

BoardPicture BoardImage::CanvasPicture() const {
    if (!refittedBoard_ || (canvas_.Width() == ImageWidth && canvas_.Height() == ImageHeight)) return pending_;
    BoardPicture refitted = pending_;
    const PictureLayout layout = LayoutOf(*refittedBoard_, canvas_.Width(), canvas_.Height());
    refitted.Width = layout.Width;
    refitted.XShift = layout.XShift;
    return refitted;
}

BoardPicture BoardImage::DrawnPicture() {
    FitCanvas();
    return CanvasPicture();
}

// A hidden widget hears of its new size only when it shows, so the canvas
// follows the size whenever it is used.
void BoardImage::FitCanvas() {
    const QSize fit = CanvasSize(size());
    if (fit == QSize(canvas_.Width(), canvas_.Height())) return;
    canvas_ = Canvas(fit.width(), fit.height());
    view_ = ViewOf(canvas_);
    if (hasPicture_) drawingPending_ = true;
}

void BoardImage::resizeEvent(QResizeEvent*) {
    FitCanvas();
    update();
}

QImage BoardImage::Picture() {
    DrawPending();
    return hasPicture_ ? view_.copy() : QImage();
}

void BoardImage::paintEvent(QPaintEvent*) {
    if (!hasPicture_) return;
    DrawPending();
    QPainter painter(this);
    painter.drawImage(CanvasArea().topLeft(), view_);
}

BoardPicture OutlinePicture(const BoardDefinition& board) {
    BoardPicture picture = PictureOfBoard(board, LayoutOf(board));
    // Every fill starts in a free cell, which it leaves white: the area
    // around the board stays white too.
    if (!picture.Cells.empty()) std::fill(picture.Fills.begin(), picture.Fills.end(), board.Cells.front());
    return picture;
}

}  // namespace tessalune
