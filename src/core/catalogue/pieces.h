#pragma once

// The twelve hexiamond pieces in all their orientations, as offsets between
// cell numbers. Built once, read-only afterwards.

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/bounded_array.h"

namespace tessalune {

constexpr int PieceCount = 12;
constexpr int MaxOrientations = 12;
constexpr int PieceCells = 6;

// The piece whose orientation count follows a board's symmetry (its Syms).
constexpr int SymmetryPiece = 10;

// The cells of one orientation as distances from its anchor in cell numbers:
// slot 0 is the anchor (always 0), slots 1..5 the other cells, ascending.
using OrientationOffsets = std::array<std::int32_t, PieceCells>;

// How many orientations of each piece a search tries (orientations 1 to the count).
using OrientationCounts = BoundedArray<std::int32_t, 1, PieceCount>;

// Which orientations of each piece a search tries: bit o - 1 for orientation o.
using OrientationSets = BoundedArray<std::uint16_t, 1, PieceCount>;

// Orientations 1 to the count of each piece.
OrientationSets SetsOfCounts(const OrientationCounts& counts);

struct PieceTable {
    // Offsets[piece][orientation]
    BoundedArray<BoundedArray<OrientationOffsets, 1, MaxOrientations>, 1, PieceCount> Offsets{};
    // Whether the orientation's anchor is an up cell (lies in an odd row).
    BoundedArray<BoundedArray<bool, 1, MaxOrientations>, 1, PieceCount> OddRow{};
    // Every orientation of every piece.
    OrientationCounts OrientCount{};
};

// The table of the twelve pieces, built the first time it is asked for.
const PieceTable& Pieces();

// The letter that stands for a piece in texts: "A" for piece 1 to "L" for piece 12.
constexpr char PieceLetter(int piece) { return static_cast<char>('A' + piece - 1); }

// A set of pieces: bit p - 1 for piece p.
using PieceSet = std::uint32_t;
constexpr PieceSet AllPieceSet = (1u << PieceCount) - 1;

int PieceCountOf(PieceSet pieces);

// The letters of the pieces in the set, separated by spaces: "A B C".
std::string PieceLetters(PieceSet pieces);

}  // namespace tessalune
