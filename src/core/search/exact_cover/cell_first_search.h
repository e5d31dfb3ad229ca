#pragma once

// The search of a board of piece kinds that always covers the first free
// cell, on the board's bits (the words are those of cell_first_tables.h).
// At each level it takes its anchor and tries, in board order, each option
// there whose kind has a copy left, that fits the window, and that walls in
// no free region that the pieces cannot cover: a placement. It finds the
// coverings of dancing links with the first-cell rule, in the same order,
// at a fraction of the cost of a step, and passes over many subtrees
// without a covering that dancing links enters.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "search/exact_cover/cell_first_tables.h"
#include "search/exact_cover/dancing_links.h"
#include "search/progress.h"

namespace tessalune {

template <int W>
class CellFirstSearch {
public:
    using Window = std::array<std::uint64_t, static_cast<std::size_t>(W)>;

    CellFirstSearch(const PlacementOptions& options, const CellFirstTables& tables);

    // Every covering in board order, told to the observer as dancing links
    // tells it (CoverObserver). A gauge follows the share of the first two
    // levels' options tried, and a stop requested on it ends the search
    // within StopTestInterval backtracks.
    template <CoverObserver Observer>
    void Search(Observer& observer, ProgressGauge* gauge = nullptr);

    static constexpr int StopTestInterval = 4096;

private:
    struct Level {
        Window Bits{};  // the window at the anchor
        std::int32_t Anchor = 0;
        const OptionGroup* Group = nullptr;  // the group tried now
        const OptionGroup* GroupsEnd = nullptr;
        std::int32_t Option = 0;  // the next option of the group to try
        std::int32_t Placed = -1;
    };

    void Enter(std::size_t level, std::int32_t anchor);
    bool NextPlacement(Level& at);
    bool Fits(std::int32_t option, const Window& bits) const;
    void Place(std::int32_t option);
    void Remove(std::int32_t option);
    bool WallsIn(std::int32_t option);
    std::int32_t FirstFreeFrom(std::int32_t cell) const;
    bool Covered(std::int32_t cell) const {
        return (board_[static_cast<std::size_t>(cell) >> 6] >> (cell & 63) & 1) != 0;
    }
    void StartGauge(std::size_t level);
    void RaiseGauge(ProgressGauge* gauge, std::size_t level);

    const PlacementOptions& options_;
    const CellFirstTables& tables_;
    std::vector<std::uint64_t> board_;
    std::vector<std::int32_t> copiesLeft_;  // by kind
    std::vector<Level> levels_;
    // The region check's marks: the fill that reached each cell.
    std::vector<std::uint32_t> reached_;
    std::uint32_t fill_ = 0;
    std::vector<std::int32_t> stack_;
    // The gauge's share: how many options the first two levels had and
    // how many of them are tried.
    std::array<double, 2> optionsAt_{1, 1};
    std::array<double, 2> triedAt_{0, 0};
};

// Calls run with a search built for the tables' window length.
template <class Run>
decltype(auto) WithCellFirstSearch(const PlacementOptions& options, const CellFirstTables& tables, Run run) {
    switch (tables.Words) {
    case 1: { CellFirstSearch<1> search(options, tables); return run(search); }
    case 2: { CellFirstSearch<2> search(options, tables); return run(search); }
    case 3: { CellFirstSearch<3> search(options, tables); return run(search); }
    case 4: { CellFirstSearch<4> search(options, tables); return run(search); }
    case 8: { CellFirstSearch<8> search(options, tables); return run(search); }
    default: { CellFirstSearch<16> search(options, tables); return run(search); }
    }
}

template <int W>
CellFirstSearch<W>::CellFirstSearch(const PlacementOptions& options, const CellFirstTables& tables)
    : options_(options), tables_(tables), levels_(static_cast<std::size_t>(tables.CellCount) + 1) {
    board_.assign(static_cast<std::size_t>(tables.BoardWords), 0);
    board_[static_cast<std::size_t>(tables.NoCell) >> 6] |= 1ull << (tables.NoCell & 63);
    for (const PieceKind& kind : options.Kinds) copiesLeft_.push_back(kind.Copies);
    reached_.assign(static_cast<std::size_t>(tables.NoCell) + 1, 0);
    stack_.resize(static_cast<std::size_t>(tables.CellCount) + 1);
}

template <int W>
void CellFirstSearch<W>::Enter(std::size_t level, std::int32_t anchor) {
    Level& at = levels_[level];
    at.Anchor = anchor;
    const auto word = static_cast<std::size_t>(anchor) >> 6;
    const int shift = anchor & 63;
    for (std::size_t i = 0; i < static_cast<std::size_t>(W); ++i)
        at.Bits[i] = shift == 0 ? board_[word + i] : board_[word + i] >> shift | board_[word + i + 1] << (64 - shift);
    const std::span<const OptionGroup> groups = tables_.GroupsAt(anchor);
    at.Group = groups.data();
    at.GroupsEnd = groups.data() + groups.size();
    at.Option = groups.empty() ? 0 : groups.front().First;
    at.Placed = -1;
}

template <int W>
bool CellFirstSearch<W>::Fits(std::int32_t option, const Window& bits) const {
    const std::uint64_t* mask = tables_.Mask(option).data();
    std::uint64_t overlap = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(W); ++i) overlap |= bits[i] & mask[i];
    return overlap == 0;
}

template <int W>
void CellFirstSearch<W>::Place(std::int32_t option) {
    const PlacementOption& o = options_.Options[static_cast<std::size_t>(option)];
    for (const std::int32_t cell : options_.CellsOf(o)) board_[static_cast<std::size_t>(cell) >> 6] |= 1ull << (cell & 63);
    --copiesLeft_[static_cast<std::size_t>(o.Kind)];
}

template <int W>
void CellFirstSearch<W>::Remove(std::int32_t option) {
    const PlacementOption& o = options_.Options[static_cast<std::size_t>(option)];
    for (const std::int32_t cell : options_.CellsOf(o)) board_[static_cast<std::size_t>(cell) >> 6] &= ~(1ull << (cell & 63));
    ++copiesLeft_[static_cast<std::size_t>(o.Kind)];
}

// Whether the option, placed, walls in a free region of at most
// RegionLimit cells whose size no choice of the pieces makes. Each region
// beside it is filled once: a fill that meets an earlier one's cells is
// part of a region found large enough.
template <int W>
bool CellFirstSearch<W>::WallsIn(std::int32_t option) {
    if (fill_ > 0xFFFF0000u) {
        std::fill(reached_.begin(), reached_.end(), 0);
        fill_ = 0;
    }
    const std::uint32_t before = fill_;
    for (const std::int32_t start : tables_.Border(option)) {
        if (Covered(start) || reached_[static_cast<std::size_t>(start)] > before) continue;
        const std::uint32_t fill = ++fill_;
        reached_[static_cast<std::size_t>(start)] = fill;
        std::size_t top = 0;
        stack_[top++] = start;
        int size = 0;
        bool large = false;
        while (top > 0 && !large) {
            const std::int32_t cell = stack_[--top];
            if (++size > tables_.RegionLimit) large = true;
            for (const std::int32_t n : tables_.Neighbours(cell)) {
                if (Covered(n)) continue;
                const std::uint32_t mark = reached_[static_cast<std::size_t>(n)];
                if (mark == fill) continue;
                if (mark > before) large = true;  // an earlier fill's region
                reached_[static_cast<std::size_t>(n)] = fill;
                stack_[top++] = n;
            }
        }
        if (!large && !tables_.Covers[static_cast<std::size_t>(size)]) return true;
    }
    return false;
}

template <int W>
std::int32_t CellFirstSearch<W>::FirstFreeFrom(std::int32_t cell) const {
    auto word = static_cast<std::size_t>(cell) >> 6;
    std::uint64_t bits = board_[word] | ((1ull << (cell & 63)) - 1);
    while (bits == ~0ull) bits = board_[++word];
    return static_cast<std::int32_t>(64 * word) + std::countr_one(bits);
}

// Moves the level on to its next placement, made on the board; false when
// none is left.
template <int W>
bool CellFirstSearch<W>::NextPlacement(Level& at) {
    for (; at.Group != at.GroupsEnd; ++at.Group) {
        if (copiesLeft_[static_cast<std::size_t>(at.Group->Kind)] == 0) continue;
        if (at.Option < at.Group->First) at.Option = at.Group->First;
        while (at.Option < at.Group->End) {
            const std::int32_t option = at.Option++;
            if (!Fits(option, at.Bits)) continue;
            Place(option);
            if (tables_.SmallestPiece > 1 && WallsIn(option)) {
                Remove(option);
                continue;
            }
            at.Placed = option;
            return true;
        }
    }
    return false;
}

template <int W>
void CellFirstSearch<W>::StartGauge(std::size_t level) {
    if (level >= optionsAt_.size()) return;
    double options = 0;
    for (const OptionGroup& group : tables_.GroupsAt(levels_[level].Anchor)) options += group.End - group.First;
    optionsAt_[level] = std::max(options, 1.0);
    triedAt_[level] = 0;
}

template <int W>
void CellFirstSearch<W>::RaiseGauge(ProgressGauge* gauge, std::size_t level) {
    if (gauge == nullptr || level >= optionsAt_.size()) return;
    ++triedAt_[level];
    gauge->Raise((triedAt_[0] + (level == 1 ? triedAt_[1] / optionsAt_[1] : 0.0)) / optionsAt_[0]);
}

template <int W>
template <CoverObserver Observer>
void CellFirstSearch<W>::Search(Observer& observer, ProgressGauge* gauge) {
    std::size_t level = 0;
    std::int32_t anchor = FirstFreeFrom(0);
    int stopCountdown = StopTestInterval;
enter:
    if (anchor == tables_.CellCount) {
        if (!observer.Covering()) goto stop;
        goto backtrack;
    }
    if constexpr (requires { observer.Descends(level); }) {
        if (!observer.Descends(level)) goto backtrack;
    }
    Enter(level, anchor);
    StartGauge(level);
tryPlacement:
    if (!NextPlacement(levels_[level])) goto backtrack;
    observer.Chose(level, levels_[level].Placed);
    anchor = FirstFreeFrom(levels_[level].Anchor);
    ++level;
    goto enter;
backtrack:
    if (level == 0) return;
    --level;
    observer.Unchose(level, levels_[level].Placed);
    Remove(levels_[level].Placed);
    RaiseGauge(gauge, level);
    if (gauge != nullptr && --stopCountdown == 0) {
        stopCountdown = StopTestInterval;
        if (gauge->StopRequested()) goto stop;
    }
    goto tryPlacement;
stop:
    while (level > 0) {
        --level;
        observer.Unchose(level, levels_[level].Placed);
        Remove(levels_[level].Placed);
    }
}

}  // namespace tessalune
