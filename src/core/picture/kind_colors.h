#pragma once

// The colours of the pieces of a board of piece kinds. The hexiamonds keep
// the colours they always have; any other kind gets a hue of its own, the
// hues spread by the golden angle so that kinds next in the list differ
// most; the copies of a kind share its hue in different shades.

#include <vector>

#include "catalogue/piece_kinds.h"
#include "picture/canvas.h"

namespace tessalune {

// How many shades of its colour a kind has, for its copies.
constexpr int KindShades = 6;

// The colour of the kind at index kind in the given shade (0 to
// KindShades - 1; 0 is the kind's own colour, the hexiamond's as always).
Color KindColor(const std::vector<PieceKind>& kinds, std::size_t kind, int shade);

// How far apart two colours look: the distance of their channels, red and
// blue weighed by how red the two are ("redmean"), from 0 to about 765.
double ColorDistance(Color a, Color b);

// Pieces that touch are drawn at least this far apart where their shades allow.
constexpr double LeastNeighbourDistance = 90.0;

}  // namespace tessalune
