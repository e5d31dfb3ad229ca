#pragma once

// A deliberately plain copy of the search's pass loop, kept as the oracle that
// the real search must match covering for covering.

#include <string>
#include <vector>

namespace tessalune::testing {

// Every covering of the built-in board with the given index, in the order the
// pass loop finds them, each written as CoveringText writes it.
std::vector<std::string> ReferenceCoverings(int board);

}  // namespace tessalune::testing
