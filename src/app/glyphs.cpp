/*
 * Makes a button icon from a picture strip by clearing its background colour first and then
 * cutting out one square for each state.
 */
#include "glyphs.h"

#include <QImage>
#include <QPixmap>

namespace tessalune {

namespace {

QImage WithTransparentColour(const QImage& strip) {
    // ARGB32 gives each pixel one QRgb with an alpha part, which the cast of the scan line below
    // relies on.
    QImage image = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

}  // namespace

QIcon GlyphIcon(const QString& fileName) {
    const QImage strip = WithTransparentColour(QImage(fileName));
    const int side = strip.height();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(strip.copy(0, 0, side, side)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(strip.copy(side, 0, side, side)), QIcon::Disabled);
    return icon;
}

}  // namespace tessalune
