#pragma once

// Button pictures: a strip of two 16 x 16 pictures, the normal one on the
// left and the grey one for the disabled button on the right. The colour of
// the strip's bottom-left pixel is transparent.

#include <QIcon>
#include <QString>

namespace tessalune {

QIcon GlyphIcon(const QString& fileName);

}  // namespace tessalune
