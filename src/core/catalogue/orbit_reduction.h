#pragma once

// Counting fewer coverings by the board's symmetries. A symmetry that keeps
// the orientations a count tries maps its coverings onto one another. When
// some piece turns to another orientation under every such symmetry but the
// identity, each set of coverings they map onto one another has as many
// coverings as there are symmetries, with that piece in as many different
// orientations. Keeping one orientation of each set that the symmetries map
// onto one another then finds exactly one covering of each such set.

#include <vector>

#include "catalogue/board_shape.h"
#include "catalogue/pieces.h"

namespace tessalune {

struct OrbitReduction {
    OrientationSets Orientations{};  // what is left to search
    int Symmetries = 1;              // coverings there are for each one found
};

// The reduction of a count of coverings that use every piece of the set (a
// board of six cells for each piece) with the given orientations. Without a
// piece that turns with every symmetry, the orientations stay as they are.
OrbitReduction ReducedBySymmetries(const std::vector<BoardSymmetry>& symmetries, PieceSet pieces,
                                   const OrientationSets& orientations);

// The least syms (piece J tried in its orientations 1 to syms) that leaves
// out no covering up to the board's symmetries: every set of orientations
// of J that the symmetries map onto one another holds one of 1 to syms.
// Every larger value does too; 12 always does.
int LeastLosslessSyms(const std::vector<BoardSymmetry>& symmetries);

}  // namespace tessalune
