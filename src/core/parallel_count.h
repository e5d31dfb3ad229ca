#pragma once

// Counting the coverings of a board on several threads. The threads share out
// the subtrees that start at the search's first placements, so the count is
// the SolutionCount a complete search of the board reaches.

#include <cstdint>

#include "stukjes.h"

namespace tessalune {

// At most this many threads take part, however many are asked for.
constexpr int MaxCountThreads = 64;

// The number of processors, at least 1.
int DefaultThreadCount();

// The number of coverings a complete search of the board finds, counted on
// the given number of threads (clamped to 1 to MaxCountThreads). Piece 10 gets
// the board's Syms orientations, as in a search; the shared OrientCount is
// only read, so counts may run alongside each other.
std::int64_t CountCoverings(const TPuzzelDef& board, int threads);

}  // namespace tessalune
