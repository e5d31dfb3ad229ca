#pragma once

// The search as a first program would write it, counting only: one pass of
// a loop per step, the first free cell found by a scan, each piece and
// orientation tried by looking up its cells in a plain array. The baseline
// that the benchmarks hold the program's searches against.

#include <cstdint>

#include "catalogue/board_definition.h"

namespace tessalune::bench {

// The number of coverings of the board, in the pass loop's terms (piece 10
// in the board's Syms orientations).
std::int64_t PlainPassLoopCount(const BoardDefinition& board);

}  // namespace tessalune::bench
