#pragma once

// Direct calls for every covering of a board: in search order one by one, or
// counted on several threads.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "catalogue/board_definition.h"
#include "search/covering.h"

namespace tessalune {

class ProgressGauge;

// The threads a count takes unless told: one for each processor this
// program may run on that no other program keeps busy (idle_processors.h),
// at least 1.
int DefaultThreadCount();

// A gauge given to the calls below follows how far the search has got.

// The number of coverings a complete search of the board finds (piece 10 in
// the board's Syms orientations), counted on the given number of threads
// (clamped to 1 to MaxCountThreads). Throws std::length_error for a board
// with more cells than a search handles.
std::int64_t CountCoverings(const BoardDefinition& board, int threads, ProgressGauge* gauge = nullptr);

// The number of coverings with every orientation of every piece, where
// coverings that a symmetry of the board maps onto one another count once.
std::int64_t CountDistinctCoverings(const BoardDefinition& board, int threads, ProgressGauge* gauge = nullptr);

// Calls found with every covering of the board in search order, until it
// returns false or the search is exhausted. Returns the number of coverings
// passed to found. With more than one thread (at most MaxCountThreads), the
// subtrees of the search are searched ahead on that many threads and their
// coverings passed on in order, all from the calling thread.
std::int64_t ForEachCovering(const BoardDefinition& board, const std::function<bool(const Covering&)>& found,
                             ProgressGauge* gauge = nullptr, int threads = 1);

// The most coverings ForAllCoverings holds to sort them (about 14 MB).
constexpr std::size_t MostSortedCoverings = std::size_t{1} << 18;

// Calls found with every covering of the board in search order, exactly as
// ForEachCovering does, for a caller that wants them all: where the board has
// six cells for each piece and at most MostSortedCoverings coverings, they
// are found the way a count searches and sorted into search order before the
// first is passed on; otherwise the ordered search finds them.
std::int64_t ForAllCoverings(const BoardDefinition& board, const std::function<bool(const Covering&)>& found,
                             ProgressGauge* gauge = nullptr, int threads = 1);

}  // namespace tessalune
