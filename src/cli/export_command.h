#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"

namespace tessalune::cli {

// "export": writes the board as a board file with the comments given (those
// of the file it was read from), whole or not at all (see output_file.h);
// "-" writes it to out. A syms the file cannot hold is said on err. Throws
// FileError.
void ExportBoard(const BoardDefinition& board, const std::vector<std::string>& comments, const std::string& output,
                 std::ostream& out, std::ostream& err);

}  // namespace tessalune::cli
