#pragma once

#include <cstdint>
#include <string>

namespace tessalune::cli {

// A whole number in decimal digits, from minimum up to the largest 64-bit
// value; anything else is a UsageError that names what the number is for.
std::int64_t ParseNumber(const std::string& text, std::int64_t minimum, const std::string& what);
// The same, at most maximum.
std::int64_t ParseNumber(const std::string& text, std::int64_t minimum, const std::string& what, std::int64_t maximum);
// A whole number from minimum on, taken as most when it is larger, however
// many digits it has.
std::int64_t ParseNumberUpTo(const std::string& text, std::int64_t minimum, const std::string& what, std::int64_t most);

}  // namespace tessalune::cli
