#include "board_image.h"

#include <QPainter>
#include <cstdint>

#include "picture/board_drawing.h"
#include "session/pacing.h"

namespace tessalune {

BoardImage::BoardImage(QWidget* parent)
    : QWidget(parent),
      canvas_(ImageWidth, ImageHeight),
      view_(reinterpret_cast<const uchar*>(canvas_.Bits()), ImageWidth, ImageHeight,
            ImageWidth * static_cast<qsizetype>(sizeof(std::uint32_t)), QImage::Format_RGB32) {
    setFixedSize(ImageWidth, ImageHeight);
}

void BoardImage::Draw(const BoardPicture& picture) {
    const bool scheduled = changedSincePaint_;
    pending_ = picture;
    drawingPending_ = true;
    hasPicture_ = true;
    changedSincePaint_ = true;
    if (!scheduled) update();
}

void BoardImage::DrawPending() {
    if (!drawingPending_) return;
    drawingPending_ = false;
    DrawBoard(canvas_, pending_);
}

void BoardImage::RepaintIfChanged() {
    if (changedSincePaint_ && (!sincePaint_.isValid() || sincePaint_.elapsed() >= pacing::RepaintInterval.count()))
        repaint();
}

QImage BoardImage::Picture() {
    DrawPending();
    return hasPicture_ ? view_.copy() : QImage();
}

void BoardImage::paintEvent(QPaintEvent*) {
    if (!hasPicture_) return;
    DrawPending();
    QPainter painter(this);
    painter.drawImage(0, 0, view_);
    changedSincePaint_ = false;
    sincePaint_.start();
}

}  // namespace tessalune
