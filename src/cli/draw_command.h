#pragma once

#include <cstdint>
#include <string>

#include "catalogue/board_definition.h"

namespace tessalune::cli {

// "draw": writes the picture the desktop program shows at the given covering
// of the board (in search order; 0 is the empty board of the first set-up)
// to a PNG file. A covering that does not exist or a file that cannot be
// written is a UsageError.
void DrawCovering(const BoardDefinition& board, std::int64_t number, const std::string& output);

}  // namespace tessalune::cli
