#pragma once

// Small pictures of the twelve pieces, each in its colour of the board
// picture with a black outline, for the editor's piece buttons.

#include <QIcon>
#include <QSize>

namespace tessalune {

constexpr QSize PieceIconSize(44, 30);

// The piece (1 to 12) in its first orientation: in full colour for a
// checked button (QIcon::On), faded for one not checked.
QIcon PieceIcon(int piece);

}  // namespace tessalune
