#pragma once

// How long a count would take, before it runs: the size of its search
// trees from random walks (Knuth's probes, tree_estimate.h), and the rate
// at which the search makes nodes on this machine, measured by running it
// for a moment. A count whose searches end within that moment is measured
// whole instead.

#include <chrono>
#include <cstdint>
#include <string>

#include "catalogue/board_definition.h"

namespace tessalune {

struct CountEstimate {
    double Nodes = 0.0;    // of the count's searches
    double Spread = 0.0;   // the probes disagree by up to this share
    double Seconds = 0.0;  // on one thread
    bool Exact = false;    // the searches ran to their end: Nodes and Seconds are what they took
};

// The estimate for CountCoverings of the board, and with distinct for
// CountDistinctCoverings too (as "count --distinct" counts both), made in
// about the time given. Throws std::length_error for a board with more
// cells than a search handles.
CountEstimate EstimateCount(const BoardDefinition& board, bool distinct,
                            std::chrono::milliseconds budget = std::chrono::milliseconds(2000));

// "about 3.1e9 nodes, about 2 h 10 min on one thread (probes disagree by up
// to 40%)"; for an estimate measured whole "157419 nodes, 0.0 s on one
// thread (counted whole)".
std::string EstimateText(const CountEstimate& estimate);

// The nodes of the count's searches as that many random walks estimate
// them (the same walks on every run).
double ProbedCountNodes(const BoardDefinition& board, bool distinct, int walks);

// The nodes the count's searches make, counted by making them: placements
// that are no covering and the roots (boards of the hexiamonds), or the
// options chosen (boards of piece kinds).
std::int64_t CountSearchNodes(const BoardDefinition& board, bool distinct);

}  // namespace tessalune
