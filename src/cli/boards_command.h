#pragma once

#include <iosfwd>

namespace tessalune::cli {

// "boards": a header line, then index, cells, syms and name of each built-in board.
void ListBoards(std::ostream& out);

}  // namespace tessalune::cli
