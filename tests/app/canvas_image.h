#pragma once

// A canvas of the core's drawing as a Qt image, to compare with what the
// window shows; and what a board's empty outline looks like.

#include <gtest/gtest.h>

#include <QImage>

#include "catalogue/board_definition.h"
#include "picture/board_drawing.h"
#include "picture/canvas.h"
#include "session/covering_picture.h"

namespace tessalune::testing {

inline QImage ImageOf(const Canvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                  QImage::Format_RGB32)
        .copy();
}

// Whether the image is the board's empty outline: black lines on white,
// black only where the picture of the board's first covering is black, and
// white wherever that picture is not (around the board too).
inline ::testing::AssertionResult IsOutlineOf(const QImage& image, const BoardDefinition& board) {
    const CoveringPictureResult first = CoveringPicture(board, 1);
    if (!first.Picture) return ::testing::AssertionFailure() << board.Name << " has no covering";
    Canvas covering(ImageWidth, ImageHeight);
    DrawBoard(covering, *first.Picture);
    if (image.size() != QSize(ImageWidth, ImageHeight))
        return ::testing::AssertionFailure() << "the image is " << image.width() << " x " << image.height();
    int black = 0;
    for (int y = 0; y < ImageHeight; ++y)
        for (int x = 0; x < ImageWidth; ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            const bool coveringBlack = covering.Pixel(x, y) == 0;
            if (pixel != 0 && pixel != 0xFFFFFF)
                return ::testing::AssertionFailure() << "colour " << std::hex << pixel << std::dec << " at " << x
                                                     << "," << y;
            if (pixel == 0 && !coveringBlack)
                return ::testing::AssertionFailure() << "black at " << x << "," << y << " off the board's lines";
            black += pixel == 0 ? 1 : 0;
        }
    if (black < 500) return ::testing::AssertionFailure() << "only " << black << " black pixels";
    return ::testing::AssertionSuccess();
}

}  // namespace tessalune::testing
