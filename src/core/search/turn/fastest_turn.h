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

// What each turn's search takes of the orientations given: them turned
// with the board; or, for a count of coverings that use every piece, them
// turned and then reduced by the symmetries of the board as turned
// (ReducedBySymmetries), so that the turns a count chooses among, and so
// its time, do not depend on which way round the board is drawn.
enum class TurnOrientations { Turned, ReducedOnTurn };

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
                          int threads = 1, TurnOrientations each = TurnOrientations::Turned);

}  // namespace tessalune
