#pragma once

// Search states already searched to the end without a covering. Different
// placements often leave the same free cells with the same pieces to place;
// the search below such a state is the same each time, so a second visit can
// be skipped. A direct-mapped cache of fixed size: a new state takes the slot
// of an older one, which is then searched again if it comes back.

#include <array>
#include <cstdint>

#include "search/search_tables.h"

namespace tessalune {

class DeadEnds {
public:
    static constexpr int SlotBits = 15;  // 1 MiB: small enough to stay in the processor's cache

    // The search depths whose states are kept: deeper ones are cheaper to
    // search again than to look up, shallower ones rarely come back.
    static constexpr int FirstDepth = 6;
    static constexpr int LastDepth = 9;
    static constexpr bool KeepsDepth(int depth) { return depth >= FirstDepth && depth <= LastDepth; }

    void Clear() { slots_.fill(Slot{}); }

    bool Contains(std::int32_t cell, const SearchWindow& window, std::uint32_t unused) const {
        const std::uint64_t key = Key(cell, unused);
        const Slot& slot = slots_[SlotIndex(window, key)];
        return slot.Key == key && slot.Window == window;
    }

    void Add(std::int32_t cell, const SearchWindow& window, std::uint32_t unused) {
        const std::uint64_t key = Key(cell, unused);
        slots_[SlotIndex(window, key)] = {window, key};
    }

private:
    // The cell and the window (all before it is covered) with the unused
    // pieces are the whole state.
    struct Slot {
        SearchWindow Window{};
        std::uint64_t Key = 0;  // never 0 for a real state: its cell counts from 1
    };

    static std::uint64_t Key(std::int32_t cell, std::uint32_t unused) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell) + 1) |
               static_cast<std::uint64_t>(unused) << 32;
    }
    static std::size_t SlotIndex(const SearchWindow& window, std::uint64_t key) {
        std::uint64_t mixed = key * 0xC2B2AE3D27D4EB4Full;
        for (const std::uint64_t word : window) mixed = (mixed ^ word) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> (64 - SlotBits));
    }

    std::array<Slot, std::size_t{1} << SlotBits> slots_{};
};

}  // namespace tessalune
