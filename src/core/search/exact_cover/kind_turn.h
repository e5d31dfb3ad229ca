#pragma once

// A count needs the number of coverings, not their order, so it may search
// a board of piece kinds turned: the search that covers the first free cell
// goes strip by strip, and on a board of long strips it may take ten times
// the work of the board turned so that its strips are short. The turn is
// chosen by estimating each one's search tree, the turn to short strips
// first: a tree smaller than the estimates of the other turns would cost
// is searched at once.

#include "catalogue/board_definition.h"

namespace tessalune {

// The board turned by the given multiple of 60 degrees, its pieces placed
// in advance with it.
BoardDefinition TurnedKindBoard(const BoardDefinition& board, int turns);

// The board turned by a multiple of 60 degrees (which keeps every piece's
// orientations, so its coverings are the board's, turned) the way its
// search is estimated cheapest; the board itself when no turn is cheaper.
// The same board for the same board, on any machine.
BoardDefinition FastestKindTurn(const BoardDefinition& board);

// The number of 60-degree turns after which the board's longest line is
// shortest, then its lines fewest: its search goes along short strips.
// Read off the drawing at no cost, for a search that wants its first
// coverings soon rather than the whole tree estimated.
int ShortStripTurns(const BoardDefinition& board);

}  // namespace tessalune
