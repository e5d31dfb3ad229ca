#pragma once

// What the subtree of a count below a state held, kept by the state: the
// search meets the same state (the board from the anchor on and the copies
// left) by many ways, and counts below it once. A table of at most a given
// size, each key with two slots; it starts small and doubles while it
// fills, so that a small search neither clears nor pages in a large one;
// once full, a new entry takes the place of an old one. Keys are kept
// whole, so a count found is exact.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace tessalune {

class SubtreeMemo {
public:
    // Keys of keyWords words whose first word is never 0, in at most about
    // bytes.
    SubtreeMemo(std::size_t keyWords, std::size_t bytes) : keyWords_(keyWords), stride_(keyWords + 1) {
        std::size_t slots = 2;
        while (2 * slots * stride_ * sizeof(std::uint64_t) <= bytes) slots *= 2;
        mostSlots_ = slots;
        Resize(std::min(slots, FirstSlots));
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
        if (used_ >= (mask_ + 1) / 2 && mask_ + 1 < mostSlots_) Grow();
        Put(key.data(), static_cast<std::uint64_t>(count));
    }

private:
    static constexpr std::size_t FirstSlots = 1024;

    void Resize(std::size_t slots) {
        mask_ = slots - 1;
        used_ = 0;
        table_.assign(slots * stride_, 0);
    }

    void Grow() {
        const std::vector<std::uint64_t> old = std::move(table_);
        Resize(2 * (mask_ + 1));
        for (std::size_t at = 0; at < old.size(); at += stride_)
            if (old[at] != 0) Put(old.data() + at, old[at + keyWords_]);
    }

    void Put(const std::uint64_t* key, std::uint64_t count) {
        const std::uint64_t hash = Hash({key, keyWords_});
        std::size_t slot = hash & mask_;
        if (table_[slot * stride_] != 0 && (table_[(slot ^ 1) * stride_] == 0 || (hash >> 63) != 0)) slot ^= 1;
        std::uint64_t* entry = table_.data() + slot * stride_;
        if (entry[0] == 0) ++used_;
        for (std::size_t w = 0; w < keyWords_; ++w) entry[w] = key[w];
        entry[keyWords_] = count;
    }

    static std::uint64_t Hash(std::span<const std::uint64_t> key) {
        std::uint64_t h = 0;
        for (const std::uint64_t word : key) {
            h = (h ^ word) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
        return h;
    }
    bool Holds(std::size_t slot, std::span<const std::uint64_t> key) const {
        const std::uint64_t* entry = table_.data() + slot * stride_;
        for (std::size_t w = 0; w < keyWords_; ++w)
            if (entry[w] != key[w]) return false;
        return true;
    }

    std::size_t keyWords_;
    std::size_t stride_;
    std::size_t mask_ = 0;
    std::size_t mostSlots_ = 0;
    std::size_t used_ = 0;  // slots that hold an entry
    std::vector<std::uint64_t> table_;
};

}  // namespace tessalune
