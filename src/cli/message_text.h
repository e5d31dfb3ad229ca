#pragma once

// Pieces of the one-line messages the command line prints.

#include <cstdint>
#include <string>
#include <string_view>

#include "text/one_line_text.h"

namespace tessalune::cli {

using tessalune::OneLine;
using tessalune::Quoted;

// "1 covering", "0 coverings", "156 coverings".
std::string Counted(std::int64_t count, std::string_view noun);

// The text of an errno value, such as "Permission denied".
std::string ErrorText(int error);

}  // namespace tessalune::cli
