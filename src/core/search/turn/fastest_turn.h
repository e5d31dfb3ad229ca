#pragma once

// A count needs the number of coverings, not their order, so it may search
// the board turned or reflected: on some boards one way round takes a
// hundredth of the work of another. The turn is chosen by estimating each
// one's search tree.

#include <memory>
#include <vector>

#include "catalogue/board_transform.h"
#include "search/bitboard/search_tables.h"

namespace tessalune {

struct FastestTurn {
    BoardTransform Transform;
    std::unique_ptr<SearchTables> Tables;  // of the transformed board
};

// The turn of the board (its cells in search order, its pieces and each
// piece's orientations) whose search is estimated cheapest, with its tables.
// Only for boards whose every covering covers every cell: the coverings of
// each turn are then those of the board, turned. A turn whose strips are too
// long to search is left out; when every turn is, throws std::length_error
// as SearchTables::Build does for the board as it is. The turns are
// estimated on up to the given number of threads.
FastestTurn FastestTurnOf(const std::vector<GridPosition>& cells, PieceSet pieces, const OrientationSets& orientations,
                          int threads = 1);

}  // namespace tessalune
