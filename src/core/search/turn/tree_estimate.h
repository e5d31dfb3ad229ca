#pragma once

// Estimates of how much work a complete search of the tables' board is,
// for telling cheaper searches from dearer ones: random walks down the search
// tree, each weighing the nodes it meets by the product of the branching on
// its way (right on average), and their geometric mean, which ranks trees
// more steadily than the mean, dominated as that is by rare long walks.
// Deterministic: the walks follow the sequence of pseudo-random numbers that
// the seed starts.

#include "search/bitboard/search_engine.h"
#include "search/turn/walk_random.h"

namespace tessalune {

double EstimatedSearchNodes(const SearchTables& tables, int walks, std::uint64_t seed = 1);

// Knuth's estimate of the size of a search tree from random walks down it:
// each walk's sum over the depths of the product of the branching on its
// way is right on average, so their mean estimates the nodes.
struct ProbeEstimate {
    double Nodes = 0.0;   // the mean of the walks
    double Spread = 0.0;  // twice the standard error of the mean, as a share of it
    int Walks = 0;
};

// Adds up walks' estimates.
class ProbeEstimates {
public:
    void Add(double nodes);
    ProbeEstimate Result() const;

private:
    int walks_ = 0;
    double sum_ = 0.0;
    double sumOfSquares_ = 0.0;
};

// Adds the estimates of that many walks, from the seed, of the nodes a
// search of the tables makes (placements that are no covering, and the
// root). The walks make the tests the
// search makes before it makes a node, but know nothing of the dead ends
// that a search caches: the estimate is rather high where those cut much.
void ProbeSearchNodes(const SearchTables& tables, int walks, std::uint64_t seed, ProbeEstimates& estimates);

}  // namespace tessalune
