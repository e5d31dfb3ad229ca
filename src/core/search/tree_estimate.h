#pragma once

// An estimate of how much work a complete search of the tables' board is:
// the number of nodes of its search tree, estimated from random walks down
// the tree (each walk weighs the nodes it meets by the product of the
// branching on its way, which is right on average). Deterministic: the walks
// follow the sequence of pseudo-random numbers that the seed starts.

#include "search/search_engine.h"

namespace tessalune {

double EstimatedSearchNodes(const SearchTables& tables, int walks, std::uint64_t seed = 1);

}  // namespace tessalune
