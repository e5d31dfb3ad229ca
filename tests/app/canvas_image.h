#pragma once

// A canvas of the core's drawing as a Qt image, to compare with what the
// window shows.

#include <QImage>

#include "picture/canvas.h"

namespace tessalune::testing {

inline QImage ImageOf(const Canvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                  QImage::Format_RGB32)
        .copy();
}

}  // namespace tessalune::testing
