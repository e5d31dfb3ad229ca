#pragma once

// An estimate of how much work a complete search of the tables' board is,
// for telling cheaper searches from dearer ones: random walks down the search
// tree, each weighing the nodes it meets by the product of the branching on
// its way (right on average), and their geometric mean, which ranks trees
// more steadily than the mean, dominated as that is by rare long walks.
// Deterministic: the walks follow the sequence of pseudo-random numbers that
// the seed starts.

#include "search/search_engine.h"

namespace tessalune {

double EstimatedSearchNodes(const SearchTables& tables, int walks, std::uint64_t seed = 1);

}  // namespace tessalune
