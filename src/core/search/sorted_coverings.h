#pragma once

// Every covering of a board in search order, found the way a count searches
// (the board turned as it is searched fastest, on threads) and then sorted
// into search order. Much faster than the ordered search on boards where the
// count's turn is, but every covering is held before the first is handed on.

#include <cstddef>
#include <optional>
#include <vector>

#include "catalogue/board_definition.h"
#include "search/covering.h"
#include "search/progress.h"

namespace tessalune {

// The coverings in search order, exactly as ForEachCovering passes them on.
// Nothing when the board has more than `most` coverings, or is not one with
// six cells for each piece (the ordered search must find those).
std::optional<std::vector<Covering>> SortedCoverings(const BoardDefinition& board, int threads, std::size_t most,
                                                     ProgressGauge* gauge = nullptr);

}  // namespace tessalune
