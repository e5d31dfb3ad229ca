#pragma once

#include <ostream>
#include <string>

namespace tessalune::cli {

// Prints every piece of the family (or of every family when the name is
// empty), or the one piece of that name: each piece's name and then its
// drawing in a board file's characters, a blank line after each. With
// oneSided, a family's one-sided set. An unknown name is a UsageError.
void PrintPieces(const std::string& name, bool oneSided, std::ostream& out);

}  // namespace tessalune::cli
