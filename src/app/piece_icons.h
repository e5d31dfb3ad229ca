#pragma once

// Small pictures of pieces, each in a colour with a black outline, for the
// editor's choice of pieces.

#include <QIcon>
#include <QSize>

#include "catalogue/polyiamonds.h"
#include "picture/canvas.h"

namespace tessalune {

constexpr QSize PieceIconSize(44, 30);

// The shape in the colour, filling the icon's size.
QIcon ShapeIcon(const Shape& shape, Color colour);

}  // namespace tessalune
