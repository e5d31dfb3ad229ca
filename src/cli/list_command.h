#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

#include "catalogue/board_definition.h"

namespace tessalune::cli {

// "list": the coverings of the board in search order, one line of text
// each, up to the limit, then a line saying how many were listed. Stops
// early when out fails.
void ListCoverings(const BoardDefinition& board, std::optional<std::int64_t> limit, std::ostream& out);

}  // namespace tessalune::cli
