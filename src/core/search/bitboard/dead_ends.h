#pragma once

// Search states already searched to the end without a covering. Different
// placements often leave the same free cells with the same pieces to place;
// the search below such a state is the same each time, so a second visit can
// be skipped. A direct-mapped cache of fixed size: a new state takes the slot
// of an older one, which is then searched again if it comes back.
//
// A slot holds the state's key and the window's words, as many as the
// search's windows have (Words), so that short windows keep the cache small.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "search/bitboard/search_tables.h"
#include "search/zeroed_table.h"

namespace tessalune {

class DeadEnds {
public:
    // The search depths whose states are kept: deeper ones are cheaper to
    // search again than to look up, shallower ones rarely come back.
    static constexpr int FirstDepth = 6;
    static constexpr int LastDepth = 9;
    static constexpr bool KeepsDepth(int depth) { return depth >= FirstDepth && depth <= LastDepth; }

    // A thread's cache holds at most 2^MostSlotBits states (2 MiB with the
    // longest windows: it stays in the processor's own cache); the caches of
    // threads searching at once take at most AllCachesBytes together.
    static constexpr int MostSlotBits = 16;
    static constexpr int LeastSlotBits = 10;
    static constexpr std::size_t AllCachesBytes = std::size_t{16} << 20;

    // An empty cache for one of the given number of threads. Its memory is
    // zeroed when a search starts to use it, as far as the search's windows
    // reach (MarkUsed), so that a small search clears no more than it uses.
    // Zeroing it before any lookup also keeps lookups from reading pages that
    // were never written: the system maps those to its shared zero page, and
    // the first write to one then flushes that mapping on every processor
    // the process runs on, an interrupt to each that with threads costs more
    // than the search around it.
    explicit DeadEnds(int threads = 1)
        : slotBits_(SlotBitsFor(threads)),
          words_(ZeroedWords(SizeOf(slotBits_))) {}

    // Empties the cache: as far as searches since the last Clear reached.
    void Clear() {
        if (usedWords_ == 0) return;
        std::fill_n(words_.get(), static_cast<std::size_t>(usedWords_ + 1) << slotBits_, 0);
        usedWords_ = 0;
    }
    // Tells the cache that a search with windows of Words words uses it, so
    // that Clear knows how far its states reach; zeroes what it reaches the
    // first time.
    template <int Words>
    void MarkUsed() {
        usedWords_ = std::max(usedWords_, Words);
        const std::size_t reach = std::size_t{SlotWords<Words>} << slotBits_;
        if (zeroed_ < reach) {
            std::fill(words_.get() + zeroed_, words_.get() + reach, 0);
            zeroed_ = reach;
        }
    }

    template <int Words>
    bool Contains(std::int32_t cell, const SearchWindow& window, std::uint32_t unused) const {
        const std::uint64_t key = Key(cell, unused);
        const std::uint64_t* slot = words_.get() + SlotAt<Words>(window, key);
        bool same = slot[0] == key;
        for (std::size_t i = 0; i < Words; ++i) same = same && slot[i + 1] == window[i];
        return same;
    }

    template <int Words>
    void Add(std::int32_t cell, const SearchWindow& window, std::uint32_t unused) {
        const std::uint64_t key = Key(cell, unused);
        std::uint64_t* slot = words_.get() + SlotAt<Words>(window, key);
        slot[0] = key;
        for (std::size_t i = 0; i < Words; ++i) slot[i + 1] = window[i];
    }

private:
    template <int Words>
    static constexpr std::size_t SlotWords = Words + 1;

    static constexpr std::size_t SizeOf(int slotBits) { return std::size_t{SlotWords<MaxWindowWords>} << slotBits; }
    static constexpr int SlotBitsFor(int threads) {
        int bits = MostSlotBits;
        const auto caches = static_cast<std::size_t>(std::max(threads, 1));
        while (bits > LeastSlotBits && SizeOf(bits) * sizeof(std::uint64_t) * caches > AllCachesBytes) --bits;
        return bits;
    }

    // The cell and the window (all before it is covered) with the unused
    // pieces are the whole state; the key is never 0 for a real state, its
    // cell counting from 1.
    static std::uint64_t Key(std::int32_t cell, std::uint32_t unused) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell) + 1) |
               static_cast<std::uint64_t>(unused) << 32;
    }
    // Where the state's slot starts. Every word of the window array is mixed
    // in (each step xors one in and multiplies); the words after the
    // window's are 0 and only multiply, which one multiplication does for all.
    template <int Words>
    std::size_t SlotAt(const SearchWindow& window, std::uint64_t key) const {
        constexpr std::uint64_t Mix = 0x9E3779B97F4A7C15ull;
        constexpr std::uint64_t MixRest = [] {
            std::uint64_t power = 1;
            for (int i = Words; i < MaxWindowWords; ++i) power *= Mix;
            return power;
        }();
        std::uint64_t mixed = key * 0xC2B2AE3D27D4EB4Full;
        for (std::size_t i = 0; i < Words; ++i) mixed = (mixed ^ window[i]) * Mix;
        return static_cast<std::size_t>(mixed * MixRest >> (64 - slotBits_)) * SlotWords<Words>;
    }

    int slotBits_;
    ZeroedTable words_;
    int usedWords_ = 0;
    std::size_t zeroed_ = 0;  // words zeroed from the start
};

static_assert(DeadEnds::AllCachesBytes >= (std::size_t{MaxWindowWords + 1} << DeadEnds::MostSlotBits) * 8);

}  // namespace tessalune
