#pragma once

// Pieces of the one-line messages the command line prints.

#include <cstdint>
#include <string>
#include <string_view>

namespace tessalune::cli {

// The text in double quotes, on one line whatever it holds: control
// characters, quotes, backslashes and bytes that are not UTF-8 are escaped
// ("\n", "\"", "\\", "\xff"); valid UTF-8 letters stay as they are.
std::string Quoted(std::string_view text);

// The text on one line: as Quoted, without the quotes, and with quotes and
// backslashes left as they are.
std::string OneLine(std::string_view text);

// "1 covering", "0 coverings", "156 coverings".
std::string Counted(std::int64_t count, std::string_view noun);

// The text of an errno value, such as "Permission denied".
std::string ErrorText(int error);

}  // namespace tessalune::cli
