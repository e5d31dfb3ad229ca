#pragma once

// Every placement of every piece kind on a board: the options of the exact
// cover that a covering is. A placement's anchor is its first cell in
// search order; the options come by anchor, then kind, then orientation,
// the order in which a search in board order tries them.

#include <cstdint>
#include <span>
#include <vector>

#include "catalogue/board_definition.h"
#include "catalogue/polyiamonds.h"

namespace tessalune {

struct PlacementOption {
    std::int32_t Kind = 0;         // index into the board's kinds
    std::int32_t Orientation = 0;  // index into KindOrientations of the kind
    std::int32_t Anchor = 0;       // its first cell, by index in search order
    std::int32_t FirstCell = 0;    // where its cells start in PlacementOptions::Cells
    std::int32_t Size = 0;
    // The copies of its kind it takes: one for a placement; an option that
    // is a set of pieces (symmetric_coverings.h) takes one for each.
    std::int32_t Copies = 1;
};

struct PlacementOptions {
    std::vector<PieceKind> Kinds;
    std::vector<PlacementOption> Options;
    std::vector<std::int32_t> Cells;  // each option's cells by index, in search order
    int CellCount = 0;

    std::span<const std::int32_t> CellsOf(const PlacementOption& option) const {
        return {Cells.data() + option.FirstCell, static_cast<std::size_t>(option.Size)};
    }
};

// What a covering counts for through one of its options, where a count
// takes one placement for each set the board's symmetries map onto one
// another: the size of the set, at most the twelve symmetries.
using OptionWeight = std::uint8_t;

// The options of the board's pieces (KindsOf) with the orientations the
// board allows. A piece placed in advance is the one option on its cells:
// every covering holds it, and in a covering's options it is one like any
// other.
PlacementOptions PlacementOptionsOf(const BoardDefinition& board);

// The orientations the board allows each of its kinds (KindsOf), by kind.
std::vector<std::vector<Shape>> OrientationsOfKinds(const BoardDefinition& board);

// For each cell, the furthest cell that an option anchored there covers (by
// index in search order), or -1 where none is: how far ahead of the first
// free cell a search's placements reach. Found without keeping the options,
// from the board's OrientationsOfKinds (given where the caller has them:
// the boards of one board turned share them).
std::vector<std::int32_t> FurthestCellsOfAnchors(const BoardDefinition& board);
std::vector<std::int32_t> FurthestCellsOfAnchors(const BoardDefinition& board,
                                                 const std::vector<std::vector<Shape>>& orientations);

}  // namespace tessalune
