#pragma once

// The catalogue: the twelve hexiamond pieces in all their orientations and the
// list of built-in boards. Filled once by InitTables, read-only afterwards
// except OrientCount[10], which every search set-up overwrites.

#include <array>
#include <cstdint>
#include <string>

#include "bounded_array.h"

namespace tessalune {

constexpr int PieceCount = 12;
constexpr int MaxOrientations = 12;
constexpr int PieceCells = 6;

// Offsets[piece][orientation][slot]: slot 0 is the anchor (always 0), slots
// 1..5 the other cells' distances from it in cell numbers, ascending.
using TOrientationOffsets = std::array<std::int32_t, PieceCells>;
using TOffsetTable =
    BoundedArray<BoundedArray<TOrientationOffsets, 1, MaxOrientations>, 1, PieceCount>;
using TOddRowTable = BoundedArray<BoundedArray<bool, 1, MaxOrientations>, 1, PieceCount>;
using TOrientCountTable = BoundedArray<std::int32_t, 1, PieceCount>;

extern TOffsetTable Offsets;
extern TOddRowTable OddRow;
extern TOrientCountTable OrientCount;

// The piece whose orientation count follows the chosen board's symmetry.
constexpr int SymmetryPiece = 10;

struct TPuzzelDef {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Syms = 0;
    std::string Name;
    std::string Pattern;

    friend bool operator==(const TPuzzelDef&, const TPuzzelDef&) = default;
};

constexpr int MaxPuzzle = 50;
using TPuzzleList = BoundedArray<TPuzzelDef, 0, MaxPuzzle>;

extern TPuzzleList PuzzleDefs;
extern std::int32_t LastPuzzle;

void AddOrientation(int piece, int orientation, int o1, int o2, int o3, int o4, int o5,
                    bool oddRow);

// Appends a board; note Height comes before Width. A full list ignores the call.
void AddPuzzle(std::int32_t Height, std::int32_t Width, std::int32_t Syms,
               const std::string& Name, const std::string& Pattern);

// Fills the piece table, then the board list with the six built-in boards.
void InitTables();

// Runs InitTables the first time it is called and does nothing afterwards;
// every program and test that needs the catalogue calls this first.
void EnsureCatalogue();

}  // namespace tessalune
