// libFuzzer target: any bytes as a board file. Reading must either give a
// board, which the rest of the program can then take (its shape, the search
// tables, a picture), or report a problem; nothing else.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board_file_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tessalune::fuzz::CheckBoardFileText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
