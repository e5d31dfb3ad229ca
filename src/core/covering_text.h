#pragma once

#include <string>

#include "solver.h"

namespace tessalune {

// The board as its pattern string with every cell written as the letter of
// the piece on it ("A" for piece 1 to "L" for piece 12) or "X" when free;
// positions that are not board cells keep their pattern character.
std::string CoveringText(const TSolver& solver);

// Whether every cell of the board holds a piece: a covering, as opposed to
// the empty board that a search's set-up draws.
bool BoardCovered(const TSolver& solver);

// The letter that stands for a piece in CoveringText.
constexpr char PieceLetter(int piece) { return static_cast<char>('A' + piece - 1); }

}  // namespace tessalune
