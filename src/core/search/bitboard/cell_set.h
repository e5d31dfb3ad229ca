#pragma once

// A set of a board's cells by their index in search order, as 128 bits.

#include <bit>
#include <cstdint>

namespace tessalune {

// The most cells a search handles.
constexpr int MaxSearchCells = 128;

struct CellSet {
    std::uint64_t Low = 0;   // cells 0 to 63
    std::uint64_t High = 0;  // cells 64 to 127

    static constexpr CellSet Single(int cell) {
        return cell < 64 ? CellSet{1ull << cell, 0} : CellSet{0, 1ull << (cell - 64)};
    }

    friend constexpr CellSet operator|(const CellSet& a, const CellSet& b) { return {a.Low | b.Low, a.High | b.High}; }

    // Calls visit with every cell of the set, in order.
    template <class Visit>
    constexpr void ForEach(Visit visit) const {
        for (std::uint64_t bits = Low; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
        for (std::uint64_t bits = High; bits != 0; bits &= bits - 1) visit(64 + std::countr_zero(bits));
    }
};

}  // namespace tessalune
