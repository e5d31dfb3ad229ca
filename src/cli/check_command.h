#pragma once

#include <iosfwd>

#include "catalogue/board_definition.h"

namespace tessalune::cli {

// "check": what a board is, one "key: value" line each: its name, cells,
// pieces, syms ("every orientation" when it has none), symmetries and parts
// (how many, then their sizes, largest first); then whether a part rules out
// every covering ("no covering is possible: a part of 14 cells").
void CheckBoard(const BoardDefinition& board, std::ostream& out);

}  // namespace tessalune::cli
