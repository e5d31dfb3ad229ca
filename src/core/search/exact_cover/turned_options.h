#pragma once

// A board's placement options carried over to the board turned: the same
// placements with their cells numbered as the turned board numbers them
// and in its order, each with the orientation it has there: the options
// PlacementOptionsOf finds for the turned board, found at a fraction of
// the cost. Each keeps the option of the board it came from, so that a
// search of the turned board reports coverings of the board.

#include <cstdint>
#include <vector>

#include "catalogue/board_definition.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune {

struct TurnedOptions {
    std::vector<GridPosition> Cells;  // the turned board's (TurnedKindBoard), in search order
    PlacementOptions Options;
    std::vector<std::int32_t> Source;  // by option: the board's option it is
};

// The options of the board, turned by a multiple of 60 degrees.
TurnedOptions TurnOptions(const BoardDefinition& board, const PlacementOptions& options, int turns);

}  // namespace tessalune
