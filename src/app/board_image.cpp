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
    DrawBoard(canvas_, solver);
    hasPicture_ = true;
    update();
}

QImage TBoardImage::Picture() const { return hasPicture_ ? view_.copy() : QImage(); }

void TBoardImage::paintEvent(QPaintEvent*) {
    if (!hasPicture_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, view_);
}

}  // namespace tessalune
