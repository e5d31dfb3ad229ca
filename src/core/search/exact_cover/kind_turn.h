#pragma once

// A count needs the number of coverings, not their order, so it may search
// a board of piece kinds turned or reflected: the search that covers the
// first free cell goes strip by strip, and one way of laying a board may
// take a hundred times the work of another. The cost of a count follows
// the breadth of the states it keeps (FrontierBreadth); among the ways
// within a hair of the narrowest, walks down their search trees choose.

#include <vector>

#include "catalogue/board_definition.h"
#include "catalogue/board_transform.h"
#include "catalogue/polyiamonds.h"

namespace tessalune {

// The board transformed, its pieces placed in advance with it; a
// reflection reflects every piece kind too, so that the coverings are the
// board's, transformed alike, whatever the board lets pieces do.
BoardDefinition TransformedKindBoard(const BoardDefinition& board, const BoardTransform& transform);

// For each cell in search order, how many cells from it on the options
// anchored before it may cover, summed: the breadth of the states that a
// count of the board meets and keeps. On boards whose counts differ a
// hundredfold from one way of laying them to another, their order is the
// order of the counts' times, where walks down the trees (which know
// nothing of the states kept) rank them poorly. The orientations are the
// board's OrientationsOfKinds.
double FrontierBreadth(const BoardDefinition& board, const std::vector<std::vector<Shape>>& orientations);

// The board transformed (TransformedKindBoard) the way its count is
// expected cheapest; the board itself when no way is cheaper. The same
// board for the same board, on any machine.
BoardDefinition FastestKindTurn(const BoardDefinition& board);

// The number of 60-degree turns after which the board's longest line is
// shortest, then its lines fewest: its search goes along short strips.
// Read off the drawing at no cost, for a search that wants its first
// coverings soon rather than the whole tree estimated.
int ShortStripTurns(const BoardDefinition& board);

}  // namespace tessalune
