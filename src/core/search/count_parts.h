#pragma once

// A count cut into parts that separate processes, on one machine or many,
// count on their own and that are added up afterwards. The search tree is
// cut at the shallowest depth that gives at least PartSubtreesEach subtrees
// for each part (or as deep as a cut may go), and the subtrees are dealt out
// in turn: subtree i goes to part i mod N + 1, coverings found above the cut
// to part 1. Neighbouring subtrees are alike in size, so dealt out so each
// part gets about its share. The cut depends only on the board and N, so
// every process cuts the same way and the parts together hold every
// covering exactly once.

#include <cstdint>
#include <string>

#include "catalogue/board_definition.h"

namespace tessalune {

class ProgressGauge;

constexpr int MostParts = 1'000'000;
constexpr int PartSubtreesEach = 32;

struct PartCount {
    std::int64_t Coverings = 0;
    std::int64_t Distinct = 0;  // when asked for
};

// Part `part` (1 to parts) of the count of the board: its coverings (as
// CountCoverings counts them) and, with distinct, its distinct coverings (as
// CountDistinctCoverings). One thread. Throws std::invalid_argument for a
// part outside 1 to parts or parts outside 1 to MostParts, std::length_error
// for a board with more cells than a search handles.
PartCount CountPart(const BoardDefinition& board, bool distinct, int parts, int part, ProgressGauge* gauge = nullptr);

// What the parts of one count must agree on: a hash of the board's cells,
// pieces and the orientations they may take (not of its name), as 16 hex
// digits.
std::string CountedBoardHash(const BoardDefinition& board);

}  // namespace tessalune
