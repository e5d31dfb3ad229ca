#pragma once

// Direct calls for every covering of a board: in search order one by one, or
// counted on several threads.

#include <cstdint>
#include <functional>

#include "catalogue/board_definition.h"
#include "search/covering.h"

namespace tessalune {

// At most this many threads take part in a count, however many are asked for.
constexpr int MaxCountThreads = 64;

// The number of processors, at least 1.
int DefaultThreadCount();

// The number of coverings a complete search of the board finds, counted on
// the given number of threads (clamped to 1 to MaxCountThreads). Throws
// std::length_error for a pattern with cells beyond the grid.
std::int64_t CountCoverings(const BoardDefinition& board, int threads);

// Calls found with every covering of the board in search order, until it
// returns false or the search is exhausted. Returns the number of coverings
// passed to found.
std::int64_t ForEachCovering(const BoardDefinition& board, const std::function<bool(const Covering&)>& found);

}  // namespace tessalune
