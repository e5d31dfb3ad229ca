#pragma once

#include <iosfwd>
#include <vector>

#include "catalogue/board_definition.h"

namespace tessalune::cli {

// "count": one line per board with its name, its number of coverings and
// the time the count took, shown as soon as it is known; a total time
// after more than one board. Stops early when out fails.
void CountBoards(const std::vector<const BoardDefinition*>& boards, int threads, std::ostream& out);

}  // namespace tessalune::cli
