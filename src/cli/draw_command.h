#pragma once

#include <string>

namespace tessalune::cli {

// Writes the picture the window shows at the given covering of the board
// (in search order; 0 is the empty board as a first search sets it up) to
// a PNG file. A covering that does not exist or a file that cannot be
// written is a UsageError.
void DrawCovering(int board, long covering, const std::string& output);

}  // namespace tessalune::cli
