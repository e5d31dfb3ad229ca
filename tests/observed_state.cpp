/*
 * Reduces a search state to a few numbers, so that two searches can be compared by equality alone.
 * Observe copies cells and stack into an ObservedState, keyed by cell number, and Hash and
 * NextHash fold that into one value each. The board part is a plain sum of keys, so RunReference
 * can update it at each write and still get the sum that Observe computes afresh.
 */
#include "observed_state.h"

#include <bit>


namespace tessalune::testing {

namespace {

// Each step can be undone (an addition, a shifted xor, an odd multiplier), so different inputs
// give different results.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t Combine(std::uint64_t seed, std::uint64_t value) { return Mix(seed ^ Mix(value)); }

std::uint64_t EntryHash(const StackEntry& e) {
    return Mix(static_cast<std::uint64_t>(e.piece) << 40 ^ static_cast<std::uint64_t>(e.orient) << 20 ^
               static_cast<std::uint64_t>(e.cell + 64));
}

}  // namespace

// Value + 1 runs from 0 to 13, below 16, so each pair of cell and value has its own input: cell 1
// with value 0 gives 65 * 16 + 1 = 1041.
std::uint64_t BoardCellKey(int cell, int value) {
    return Mix(static_cast<std::uint64_t>(cell + 64) * 16 + static_cast<std::uint64_t>(value + 1));
}

int ObservedState::Depth() const { return std::popcount(used); }

std::uint64_t ObservedState::Hash() const {
    std::uint64_t h = Combine(board, used);
    h = Combine(h, static_cast<std::uint64_t>(solutionCount));
    // Entries above Depth do not belong to the board, so they stay out; NextHash covers the first
    // of them.
    for (int d = 1; d <= Depth(); ++d) h = Combine(h, EntryHash(stack[static_cast<std::size_t>(d)]));
    return h;
}

std::uint64_t ObservedState::NextHash() const {
    const int next = Depth() + 1;
    return next > PieceCount ? 0 : EntryHash(stack[static_cast<std::size_t>(next)]);
}

std::vector<int> CellNumbers(const BoardDefinition& board) {
    std::vector<int> numbers;
    for (const GridPosition& cell : board.Cells) numbers.push_back(CellOfPosition(cell));
    return numbers;
}

NumberedCells NumberedValues(const BoardDefinition& board, const SearchState& state) {
    NumberedCells values;
    values.Fill(-1);
    for (std::size_t i = 0; i < board.Cells.size(); ++i) values[CellOfPosition(board.Cells[i])] = state.Cells[i];
    return values;
}

ObservedState Observe(const BoardDefinition& board, const SearchState& state) {
    return Observe(CellNumbers(board), state);
}

// Grid numbers without a board cell keep -1 and still count in the sum. A cell number outside the
// grid makes at() throw.
ObservedState Observe(const std::vector<int>& cellNumbers, const SearchState& state) {
    ObservedState s;
    std::array<int, LastGridCell - FirstGridCell + 1> values;
    values.fill(-1);
    for (std::size_t i = 0; i < cellNumbers.size(); ++i)
        values.at(static_cast<std::size_t>(cellNumbers[i] - FirstGridCell)) = state.Cells[i];
    for (int k = FirstGridCell; k <= LastGridCell; ++k) {
        const int value = values[static_cast<std::size_t>(k - FirstGridCell)];
        s.board += BoardCellKey(k, value);
        if (value > 0) ++s.coveredCells;
    }
    for (int p = 1; p <= PieceCount; ++p)
        if (state.PieceUsed[p]) s.used |= 1u << (p - 1);
    s.solutionCount = static_cast<int>(state.SolutionCount);
    for (std::size_t d = 1; d <= state.Stack.size(); ++d) {
        const PlacementEntry& entry = state.Stack[d - 1];
        // The session's stack counts from 0, this one from 1.
        s.stack[d] = {entry.Piece, entry.Orient, CellOfPosition(entry.Anchor)};
    }
    return s;
}

}  // namespace tessalune::testing
