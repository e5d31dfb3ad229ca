#pragma once

// The distinct coverings of a board of piece kinds by Burnside's lemma: the
// number of sets of coverings that the board's symmetries map onto one
// another is the mean, over the symmetries, of the coverings each symmetry
// maps onto themselves. A covering that a symmetry keeps is made of whole
// orbits of pieces under it (a piece, its image, the image of that, ...,
// back to the piece), so it is counted by the search that always covers the
// first free cell, on options that are orbits: far fewer coverings than a
// test of each covering, and with the count's memo.

#include <cstdint>
#include <optional>
#include <vector>

#include "catalogue/board_definition.h"
#include "search/exact_cover/kind_symmetries.h"
#include "search/exact_cover/placement_options.h"
#include "search/progress.h"

namespace tessalune {

// The orbits of the options under the symmetry, each as one option: its
// pieces' cells, the kind of its first piece standing for the kinds the
// symmetry maps that kind to (the kinds of such a cycle are merged into one,
// with all their copies), and a copy taken for each piece. An orbit whose
// pieces overlap holds no covering and is left out.
PlacementOptions OrbitOptions(const PlacementOptions& options, const KindSymmetry& symmetry);

// The coverings that the symmetry maps onto themselves.
std::int64_t CountCoveringsKeptBy(const BoardDefinition& board, const PlacementOptions& options,
                                  const KindSymmetry& symmetry, ProgressGauge* gauge = nullptr);

// The distinct coverings, given the board's symmetries that count
// (KindSymmetries) and the count of all coverings: none when the options of
// an orbit reach too far for the search's window.
std::optional<std::int64_t> DistinctFromKeptCoverings(const BoardDefinition& board,
                                                      const std::vector<KindSymmetry>& symmetries,
                                                      std::int64_t coverings, ProgressGauge* gauge = nullptr);

}  // namespace tessalune
