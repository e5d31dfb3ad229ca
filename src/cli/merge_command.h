#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace tessalune::cli {

// "merge FILE...": adds up the parts of one count, read from the files ("-"
// for standard input; blank lines are passed over), and writes the line
// "count" writes for the board, its time the parts' times added. A mix of
// boards, of part counts, of distinct and not, or of program versions, a
// part missing or given twice: UsageError, naming which.
void MergeParts(const std::vector<std::string>& files, std::istream& in, std::ostream& out);

}  // namespace tessalune::cli
