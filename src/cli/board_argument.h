#pragma once

#include <string>

#include "catalogue/board_definition.h"

namespace tessalune::cli {

// A built-in board given by its index in the list or by its exact name; a
// UsageError for anything else.
const BoardDefinition& ResolveBoard(const std::string& text);

}  // namespace tessalune::cli
