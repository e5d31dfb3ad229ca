#pragma once

// Every covering in search order, with the search shared out among threads:
// the subtrees of the search tree are searched ahead, each thread keeping the
// coverings of the subtree it searches, and passed on in order by the
// calling thread, which searches too while it waits.

#include <cstdint>
#include <functional>

#include "search/bitboard/search_tables.h"
#include "search/covering.h"
#include "search/progress.h"

namespace tessalune {

// Calls found with every covering of the tables' board in search order, from
// the calling thread, until it returns false or the search is exhausted;
// the search runs on the given number of threads, the calling thread one
// of them.
// Returns the number of coverings passed to found. An exception from found
// stops the threads and goes on to the caller.
std::int64_t ForEachCoveringOnThreads(const SearchTables& tables, int threads,
                                      const std::function<bool(const Covering&)>& found, ProgressGauge* gauge);

}  // namespace tessalune
