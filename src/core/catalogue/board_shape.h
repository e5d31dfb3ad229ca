#pragma once

// What follows from the shape of a board alone: its symmetries and its
// edge-connected parts, and the parts its pieces cannot cover.

#include <string>
#include <vector>

#include "catalogue/grid_position.h"

namespace tessalune {

struct BoardDefinition;

// One symmetry of a board: Image[i] is the index of the cell that cell i goes to.
struct BoardSymmetry {
    int Turns = 0;         // times 60 degrees
    bool Reflect = false;  // reflected left to right before turning
    std::vector<int> Image;
};

// The turns by multiples of 60 degrees and the reflections, each followed by
// a shift along the grid, that map the cells onto themselves; the identity
// first. An empty board has the identity only.
std::vector<BoardSymmetry> Symmetries(const std::vector<GridPosition>& cells);

// The sizes of the board's edge-connected parts, largest first.
std::vector<int> PartSizes(const std::vector<GridPosition>& cells);

// The size of a part of the board (its cells joined edge to edge) that no
// set of pieces can cover, its size being no multiple of six (on a board of
// piece kinds: no sum of its pieces' sizes); 0 when there
// is none. Such a board has no covering, and the counts say so without
// searching.
int UncoverablePart(const BoardDefinition& board);

// The size of a part of the board (its cells joined edge to edge) that no
// choice of its pieces can cover exactly, its size being no sum of their
// sizes; 0 when there is none. With pieces placed in advance: a part of the
// cells they leave, by the pieces left.
int UncoverableKindPart(const BoardDefinition& board);

// Sizes as words: "24", "14 and 10", "30, 24 and 18".
std::string SizesText(const std::vector<int>& sizes);

}  // namespace tessalune
