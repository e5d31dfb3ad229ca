#pragma once

// What the subtree of a count below a state held, kept by the state: the
// search meets the same state (the board from the anchor on and the copies
// left) by many ways, and counts below it once. A table of fixed size, each
// key with two slots; a new entry takes the place of an old one. Keys are
// kept whole, so a count found is exact.

#include <cstdint>
#include <span>

#include "search/zeroed_table.h"

namespace tessalune {

class SubtreeMemo {
public:
    // Keys of keyWords words whose first word is never 0, in about bytes.
    SubtreeMemo(std::size_t keyWords, std::size_t bytes) : keyWords_(keyWords), stride_(keyWords + 1) {
        std::size_t slots = 2;
        while (2 * slots * stride_ * sizeof(std::uint64_t) <= bytes) slots *= 2;
        mask_ = slots - 1;
        // Zeroed by the system as its pages are first touched.
        table_ = ZeroedWords(slots * stride_);
    }

    // The count kept for the key, or -1.
    std::int64_t Find(std::span<const std::uint64_t> key) const {
        const std::size_t slot = Hash(key) & mask_;
        for (const std::size_t s : {slot, slot ^ 1})
            if (Holds(s, key)) return static_cast<std::int64_t>(table_[s * stride_ + keyWords_]);
        return -1;
    }

    // Keeps the count in a free slot of the key's two, else in the one the
    // hash picks.
    void Keep(std::span<const std::uint64_t> key, std::int64_t count) {
        const std::uint64_t hash = Hash(key);
        std::size_t slot = hash & mask_;
        if (table_[slot * stride_] != 0 && (table_[(slot ^ 1) * stride_] == 0 || (hash >> 63) != 0)) slot ^= 1;
        std::uint64_t* entry = table_.get() + slot * stride_;
        for (std::size_t w = 0; w < keyWords_; ++w) entry[w] = key[w];
        entry[keyWords_] = static_cast<std::uint64_t>(count);
    }

private:
    static std::uint64_t Hash(std::span<const std::uint64_t> key) {
        std::uint64_t h = 0;
        for (const std::uint64_t word : key) {
            h = (h ^ word) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
        return h;
    }
    bool Holds(std::size_t slot, std::span<const std::uint64_t> key) const {
        const std::uint64_t* entry = table_.get() + slot * stride_;
        for (std::size_t w = 0; w < keyWords_; ++w)
            if (entry[w] != key[w]) return false;
        return true;
    }

    std::size_t keyWords_;
    std::size_t stride_;
    std::size_t mask_ = 0;
    ZeroedTable table_;
};

}  // namespace tessalune
