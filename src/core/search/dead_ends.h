#pragma once

// Search states already searched to the end without a covering. Different
// placements often leave the same free cells with the same pieces to place;
// the search below such a state is the same each time, so a second visit can
// be skipped. A direct-mapped cache of fixed size: a new state takes the slot
// of an older one, which is then searched again if it comes back.

#include <array>
#include <cstdint>

#include "search/cell_set.h"

namespace tessalune {

class DeadEnds {
public:
    static constexpr int SlotBits = 16;  // 1.5 MiB: small enough to stay in the processor's cache

    // The search depths whose states are kept: deeper ones are cheaper to
    // search again than to look up, shallower ones rarely come back.
    static constexpr int FirstDepth = 6;
    static constexpr int LastDepth = 9;
    static constexpr bool KeepsDepth(int depth) { return depth >= FirstDepth && depth <= LastDepth; }

    void Clear() { slots_.fill(Slot{}); }

    bool Contains(const CellSet& covered, std::uint32_t unused) const {
        const Slot& slot = slots_[SlotIndex(covered, unused)];
        return slot.Covered == covered && slot.Unused == unused;
    }

    void Add(const CellSet& covered, std::uint32_t unused) { slots_[SlotIndex(covered, unused)] = {covered, unused}; }

private:
    // The covered cells tell where the search goes on (the first free one);
    // with the unused pieces they are the whole state.
    struct Slot {
        CellSet Covered;  // empty in an unused slot: a state kept has pieces on the board
        std::uint32_t Unused = 0;
    };

    static std::size_t SlotIndex(const CellSet& covered, std::uint32_t unused) {
        const std::uint64_t mixed = covered.Low * 0x9E3779B97F4A7C15ull ^ covered.High * 0xD6E8FEB86659FD93ull ^
                                    static_cast<std::uint64_t>(unused) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::size_t>(mixed >> (64 - SlotBits));
    }

    std::array<Slot, std::size_t{1} << SlotBits> slots_{};
};

}  // namespace tessalune
