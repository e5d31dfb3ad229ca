#pragma once

// The search of a board of hexiamonds on the calling thread, its tables
// built first.

#include <cstdint>
#include <functional>

#include "catalogue/board_definition.h"
#include "search/covering.h"
#include "search/progress.h"

namespace tessalune {

// Passes every covering of the board to found, in search order, while found
// returns true; the number passed.
std::int64_t SearchBoardHere(const BoardDefinition& board, const std::function<bool(const Covering&)>& found,
                             ProgressGauge* gauge);

}  // namespace tessalune
