#pragma once

// Texts of the user's (names, file names, lines of a file) shown on one line
// in a message, whatever they hold.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessalune {

// The text in double quotes, on one line whatever it holds: control
// characters, quotes, backslashes and bytes that are not UTF-8 are escaped
// ("\n", "\"", "\\", "\xff"); valid UTF-8 letters stay as they are. A text
// whose quoted form is longer than MostQuotedBytes is cut there, and its
// length in bytes is said.
constexpr std::size_t MostQuotedBytes = 256;
std::string Quoted(std::string_view text);

// The text on one line: as Quoted, without the quotes, and with quotes and
// backslashes left as they are.
std::string OneLine(std::string_view text);

// Whether the text is well-formed UTF-8 throughout.
bool IsUtf8(std::string_view text);

}  // namespace tessalune
