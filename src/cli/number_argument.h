#pragma once

#include <cstdint>
#include <string>

namespace tessalune::cli {

// A whole number in decimal digits, from minimum up to the largest 64-bit
// value; anything else is a UsageError that names what the number is for.
std::int64_t ParseNumber(const std::string& text, std::int64_t minimum, const std::string& what);
// The same, at most maximum.
std::int64_t ParseNumber(const std::string& text, std::int64_t minimum, const std::string& what, std::int64_t maximum);

}  // namespace tessalune::cli
