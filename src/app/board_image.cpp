#include "board_image.h"

#include <QPainter>

#include "board_drawing.h"

namespace tessalune {

TBoardImage::TBoardImage(QWidget* parent)
    : QWidget(parent),
      canvas_(ImageWidth, ImageHeight),
      view_(reinterpret_cast<const uchar*>(canvas_.Bits()), ImageWidth, ImageHeight,
            ImageWidth * static_cast<qsizetype>(sizeof(std::uint32_t)), QImage::Format_RGB32) {
    setFixedSize(ImageWidth, ImageHeight);
}

void TBoardImage::Draw(const TSolver& solver) {
    const bool scheduled = changedSincePaint_;
    pending_.Keep(solver);
    hasPicture_ = true;
    changedSincePaint_ = true;
    if (!scheduled) update();
}

void TBoardImage::DrawPending() { pending_.DrawPending(canvas_); }

void TBoardImage::RepaintIfChanged() {
    if (changedSincePaint_ && (!sincePaint_.isValid() || sincePaint_.elapsed() >= RepaintIntervalMs)) repaint();
}

QImage TBoardImage::Picture() {
    DrawPending();
    return hasPicture_ ? view_.copy() : QImage();
}

void TBoardImage::paintEvent(QPaintEvent*) {
    if (!hasPicture_) return;
    DrawPending();
    QPainter painter(this);
    painter.drawImage(0, 0, view_);
    changedSincePaint_ = false;
    sincePaint_.start();
}

}  // namespace tessalune
