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
    // The cells from first on (first at most 128).
    static constexpr CellSet From(int first) {
        if (first >= 128) return {};
        if (first >= 64) return {0, ~0ull << (first - 64)};
        return {~0ull << first, ~0ull};
    }

    constexpr bool Contains(int cell) const {
        return cell < 64 ? (Low >> cell & 1) != 0 : (High >> (cell - 64) & 1) != 0;
    }
    constexpr bool Intersects(const CellSet& other) const { return ((Low & other.Low) | (High & other.High)) != 0; }
    constexpr bool Empty() const { return (Low | High) == 0; }
    // Exactly one cell.
    constexpr bool Single() const {
        return Low != 0 ? (Low & (Low - 1)) == 0 && High == 0 : High != 0 && (High & (High - 1)) == 0;
    }
    // The first cell of a set that is not empty.
    constexpr int First() const { return Low != 0 ? std::countr_zero(Low) : 64 + std::countr_zero(High); }
    constexpr CellSet Without(const CellSet& other) const { return {Low & ~other.Low, High & ~other.High}; }
    constexpr bool Full() const { return (Low & High) == ~0ull; }
    // The first cell not in the set; 128 when there is none.
    constexpr int FirstMissing() const {
        if (Low != ~0ull) return std::countr_one(Low);
        return 64 + std::countr_one(High);
    }
    // Bits first to first + 63 of the set, as the low bits of a word.
    constexpr std::uint64_t BitsFrom(int first) const {
        if (first >= 64) return High >> (first - 64);
        return Low >> first | (High << 1) << (63 - first);  // two shifts: no shift by 64 when first is 0
    }

    friend constexpr CellSet operator|(const CellSet& a, const CellSet& b) { return {a.Low | b.Low, a.High | b.High}; }
    friend constexpr bool operator==(const CellSet&, const CellSet&) = default;

    // Calls visit with every cell of the set, in order.
    template <class Visit>
    constexpr void ForEach(Visit visit) const {
        for (std::uint64_t bits = Low; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
        for (std::uint64_t bits = High; bits != 0; bits &= bits - 1) visit(64 + std::countr_zero(bits));
    }
};

}  // namespace tessalune
