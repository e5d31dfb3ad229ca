#pragma once

// A count needs the number of coverings, not their order, so it may search
// a board of piece kinds turned: the search that covers the first free cell
// goes strip by strip, and on a board of long strips it may take ten times
// the work of the board turned so that its strips are short. The turn is
// chosen by estimating each one's search tree.

#include "catalogue/board_definition.h"

namespace tessalune {

// The board turned by a multiple of 60 degrees (which keeps every piece's
// orientations, so its coverings are the board's, turned) the way its
// search is estimated cheapest; the board itself when no turn is cheaper.
// The same board for the same board, on any machine.
BoardDefinition FastestKindTurn(const BoardDefinition& board);

}  // namespace tessalune
