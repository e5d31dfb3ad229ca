#pragma once

// What the subtree of a count below a state held, kept by the state: the
// search meets the same state (the board from the anchor on and the copies
// left) by many ways, and counts below it once. A table of fixed size, each
// key with two slots; a new entry takes the place of an old one. Keys are
// kept whole, so a count found is exact.
//
// The threads of one count share one table, each finding what the others
// kept. A slot begins with a sequence word, odd while a thread writes the
// slot: a thread that finds it odd, or changed once it has read the slot,
// finds nothing there, and one that finds it odd when it would write keeps
// nothing. (Acquiring and releasing each word costs nothing more than a
// plain load or store on x86.)

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

#include "search/zeroed_table.h"

namespace tessalune {

class SubtreeMemo {
public:
    // Keys of keyWords words whose first word is never 0, in about bytes;
    // shared by threads that write at once, or not.
    SubtreeMemo(std::size_t keyWords, std::size_t bytes, bool shared)
        : keyWords_(keyWords), stride_(keyWords + 2), shared_(shared) {
        std::size_t slots = 2;
        while (2 * slots * stride_ * sizeof(std::uint64_t) <= bytes) slots *= 2;
        mask_ = slots - 1;
        table_ = ZeroedWords(slots * stride_);
        if (shared) BackPagesNow(table_, slots * stride_);
    }

    std::size_t KeyWords() const { return keyWords_; }

    // The count kept for the key, or -1.
    std::int64_t Find(std::span<const std::uint64_t> key) const {
        const std::size_t slot = Hash(key) & mask_;
        for (const std::size_t s : {slot, slot ^ 1})
            if (const std::int64_t count = CountIn(s, key); count >= 0) return count;
        return -1;
    }

    // Keeps the count in a free slot of the key's two, else in the one the
    // hash picks.
    void Keep(std::span<const std::uint64_t> key, std::int64_t count) {
        const std::uint64_t hash = Hash(key);
        std::size_t slot = hash & mask_;
        if (Word(slot, 1).load(std::memory_order_relaxed) != 0 &&
            (Word(slot ^ 1, 1).load(std::memory_order_relaxed) == 0 || (hash >> 63) != 0))
            slot ^= 1;
        std::atomic_ref<std::uint64_t> sequence = Word(slot, 0);
        std::uint64_t before = sequence.load(std::memory_order_relaxed);
        if ((before & 1) != 0) return;
        if (shared_) {
            if (!sequence.compare_exchange_strong(before, before + 1, std::memory_order_acquire)) return;
        } else {
            sequence.store(before + 1, std::memory_order_relaxed);
        }
        // Each word is released, so that a thread that reads one sees the
        // odd sequence word written before it.
        for (std::size_t w = 0; w < keyWords_; ++w) Word(slot, 1 + w).store(key[w], std::memory_order_release);
        Word(slot, 1 + keyWords_).store(static_cast<std::uint64_t>(count), std::memory_order_release);
        sequence.store(before + 2, std::memory_order_release);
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
    std::atomic_ref<std::uint64_t> Word(std::size_t slot, std::size_t word) const {
        return std::atomic_ref<std::uint64_t>(table_.get()[slot * stride_ + word]);
    }
    // The count in the slot when it holds the key, or -1.
    std::int64_t CountIn(std::size_t slot, std::span<const std::uint64_t> key) const {
        const std::uint64_t before = Word(slot, 0).load(std::memory_order_acquire);
        if ((before & 1) != 0) return -1;
        for (std::size_t w = 0; w < keyWords_; ++w)
            if (Word(slot, 1 + w).load(std::memory_order_acquire) != key[w]) return -1;
        const auto count = static_cast<std::int64_t>(Word(slot, 1 + keyWords_).load(std::memory_order_acquire));
        return Word(slot, 0).load(std::memory_order_relaxed) == before ? count : -1;
    }

    std::size_t keyWords_;
    std::size_t stride_;
    bool shared_;
    std::size_t mask_ = 0;
    ZeroedTable table_;
};

// The one memo of a count that threads count at once, made by the first of
// them to ask for it.
class SharedSubtreeMemo {
public:
    SubtreeMemo& Get(std::size_t keyWords, std::size_t bytes) {
        std::call_once(made_, [&] { memo_.emplace(keyWords, bytes, true); });
        return *memo_;
    }

private:
    std::once_flag made_;
    std::optional<SubtreeMemo> memo_;
};

}  // namespace tessalune
