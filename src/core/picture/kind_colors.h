#pragma once

// The colours of the pieces of a board of piece kinds. The hexiamonds keep
// the colours they always have; any other kind gets a hue of its own, the
// hues spread by the golden angle so that kinds next in the list differ
// most; the copies of a kind share its hue in different shades.

#include <vector>

#include "catalogue/piece_kinds.h"
#include "picture/canvas.h"

namespace tessalune {

// The colour of the given copy (from 0) of the kind at index kind.
Color KindColor(const std::vector<PieceKind>& kinds, std::size_t kind, int copy);

}  // namespace tessalune
