#pragma once

// What a window can see of the search state at one moment, reduced to hashes
// so that long runs can be compared point by point.

#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/board_definition.h"
#include "catalogue/bounded_array.h"
#include "pattern_cells.h"
#include "session/search_state.h"

namespace tessalune::testing {

struct StackEntry {
    int piece = 0;
    int orient = 0;
    int cell = 0;
    friend bool operator==(const StackEntry&, const StackEntry&) = default;
};

struct ObservedState {
    std::uint64_t board = 0;  // BoardCellKey summed over every cell of the board array
    unsigned used = 0;        // bit p - 1 set when piece p is in use
    int solutionCount = 0;
    int coveredCells = 0;  // board cells holding a piece
    std::array<StackEntry, 13> stack{};  // entries 1 to 12

    // The number of pieces in use: the stack entries that belong to the board.
    int Depth() const;
    // Board, PieceUsed, the count and the stack entries 1 to Depth.
    std::uint64_t Hash() const;
    // Stack entry Depth + 1 (0 when all twelve pieces are in use).
    std::uint64_t NextHash() const;
    // A piece is on the board but not yet on the stacks (the repaint of a placement).
    bool PieceAhead() const { return coveredCells > 6 * Depth(); }
};

// A fixed pseudo-random key for a cell of the grid holding a value (-1 to 12);
// the board hash is the sum of the keys of all cells.
std::uint64_t BoardCellKey(int cell, int value);

// The state as the pass loop keeps it for a board of the built-in form:
// every cell number of the grid with its value (-1 where there is no board
// cell), the stacks' anchors as cell numbers.
ObservedState Observe(const BoardDefinition& board, const SearchState& state);
// The same with the cell number of each board cell given (CellNumbers).
ObservedState Observe(const std::vector<int>& cellNumbers, const SearchState& state);
std::vector<int> CellNumbers(const BoardDefinition& board);

// The values of the state's cells by cell number, -1 where there is no board cell.
using NumberedCells = BoundedArray<int, FirstGridCell, LastGridCell>;
NumberedCells NumberedValues(const BoardDefinition& board, const SearchState& state);

}  // namespace tessalune::testing
