#pragma once

#include <string>
#include <vector>

#include "catalogue/board_definition.h"

namespace tessalune::cli {

// The board an argument names: a built-in board by its index in the list or
// by its exact name; otherwise, when the text names an existing file, holds a
// "/" or ends in a file extension (".board"), the board file at that path.
// Anything else, and a board file that cannot be read or is broken, is a
// UsageError; the latter's message is "PATH:LINE: what is wrong".
BoardDefinition ResolveBoard(const std::string& text);

// The board file at the path, whatever the path looks like; a UsageError as
// above when it cannot be read or is broken.
BoardDefinition ReadBoardArgument(const std::string& path);

// The comments of the board file that an argument names as ResolveBoard
// reads it; none for a built-in board.
std::vector<std::string> BoardFileComments(const std::string& text);

}  // namespace tessalune::cli
