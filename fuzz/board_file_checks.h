#pragma once

// What a board file must survive, for the fuzzer and for the test that runs
// the same checks on mutated files.

#include <string_view>

namespace tessalune::fuzz {

// Reads the text as a board file. A file that is read must give a board
// whose shape, search tables and picture can be made; any other outcome
// than that or a BoardFileError aborts. True when the text was a board.
bool CheckBoardFileText(std::string_view text);

}  // namespace tessalune::fuzz
