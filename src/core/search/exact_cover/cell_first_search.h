#pragma once

// The search of a board of piece kinds that always covers the first free
// cell, on the board's bits (the words are those of cell_first_tables.h).
// At each level it takes its anchor and tries, in board order, each option
// there whose kind has a copy left, that fits the window, and that walls in
// no free region that the pieces cannot cover: a placement. A level whose
// anchor lies past the last anchor of a kind with copies left holds none.
// It finds the coverings of dancing links with the first-cell rule, in the
// same order, at a fraction of the cost of a step, and passes over many
// subtrees without a covering that dancing links enters.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "catalogue/index_at.h"
#include "search/exact_cover/cell_first_tables.h"
#include "search/exact_cover/dancing_links.h"
#include "search/count_overflow.h"
#include "search/exact_cover/subtree_memo.h"
#include "search/progress.h"

namespace tessalune {

// Orbits: the options may take several copies of their kind each (the
// orbits of symmetric_coverings.h); a plain search takes one a placement.
template <int W, bool Orbits = false>
class CellFirstSearch {
public:
    static constexpr auto WindowWords = static_cast<std::size_t>(W);
    using Window = std::array<std::uint64_t, WindowWords>;

    CellFirstSearch(const PlacementOptions& options, const CellFirstTables& tables);

    // Every covering in board order, told to the observer as dancing links
    // tells it (CoverObserver). A gauge follows the share of the options
    // of the first GaugeLevels levels tried, and a stop requested on it
    // ends the search within StopTestInterval backtracks. A state searched
    // to its end without a covering (and without a subtree the observer
    // passed over) is kept in a memo as one that holds none, and passed
    // over when the search meets it again: the observer never hears of it.
    template <CoverObserver Observer>
    void Search(Observer& observer, ProgressGauge* gauge = nullptr);

    static constexpr int StopTestInterval = 4096;
    // Enough levels that the share rises in small steps where the levels
    // have two or three placements each.
    static constexpr std::size_t GaugeLevels = 24;
    // The least rise a search puts on its gauge: threads that share a gauge
    // would otherwise write its one word at nearly every backtrack, and pass
    // it between their caches each time.
    static constexpr double GaugeStep = 1.0 / 65536;

    // The coverings, each counted as the product of its options' weights, as
    // Search with a WeightedCount counts them, and the subtrees shared as
    // SubtreeShare shares them: the share's Take() is asked for each subtree
    // at its level Cut in the order met, and the coverings above the cut
    // count when its AboveCut. Below the cut it keeps what the subtree below
    // each state held (SubtreeMemo) and searches each state once; threads
    // that count at once share one memo (shared), so that each finds what
    // the others kept and a count's memory does not grow with its threads.
    // Throws CountOverflow for a count past the range of std::int64_t.
    template <class Share>
    std::int64_t Count(const std::vector<OptionWeight>& weight, Share& share, ProgressGauge* gauge = nullptr,
                       SharedSubtreeMemo* shared = nullptr);
    static constexpr std::size_t MemoBytes = std::size_t{8} << 20;
    static constexpr std::size_t MemoBytesACell = std::size_t{64} << 10;
    static constexpr std::size_t MostKeyWords = 7;
    // The bytes of the memo of a search of these tables: none when its keys
    // are too long to be worth keeping.
    std::size_t MemoBytesUsed() const;

    // One random walk down the search tree (Knuth's probe): at each level
    // one of its n placements, the one below(n) picks; returns the sum over
    // the levels of the product of the placement counts on the way, which
    // on average is the number of placements a search makes. Leaves the
    // board as it was.
    template <class Below>
    double Probe(Below below);

private:
    struct Level {
        Window Bits{};  // the window at the anchor
        std::int32_t Anchor = 0;
        const OptionGroup* Group = nullptr;  // the group tried now
        const OptionGroup* GroupsEnd = nullptr;
        std::uint64_t Fitting = 0;  // the group's options that fit, not yet tried: bit k for its option First + k
        bool Scanned = false;       // whether Fitting holds them
        std::int32_t Placed = -1;
        std::int32_t Horizon = -1;  // the last cell covered before the level's placement
        std::int64_t Below = 0;     // what a count found below the level so far
        std::int64_t Told = 0;      // the coverings and passed-over subtrees a search told of before it
    };

    void Enter(std::size_t level, std::int32_t anchor);
    // Moves the level on to its next placement, made on the board; false
    // when none is left. Regions: whether a placement that walls in a free
    // region no pieces cover is passed over here, or left to the level it
    // leads to (PlacementWallsIn).
    enum class Regions { Checked, LeftBelow };
    template <Regions Check = Regions::Checked>
    bool NextPlacement(Level& at);
    // Whether the placement that led to the level walls in such a region.
    bool PlacementWallsIn(std::size_t level);
    bool Fits(std::int32_t option, const Window& bits) const;
    template <bool Set>
    void Mark(std::int32_t option, std::int32_t anchor);
    void Place(std::int32_t option);
    void Remove(std::int32_t option);
    bool WallsIn(std::int32_t option, std::int32_t coveredBefore);
    std::int32_t LastCell(std::int32_t option) const {
        return options_.CellsOf(options_.Options[At(option)]).back();
    }
    std::int32_t FirstFreeFrom(std::int32_t cell) const;
    bool PastLastAnchor(std::int32_t anchor) const;
    // What a count has counted so far on the levels down to this one: each
    // level's count below, times the weights of the placements above it.
    std::int64_t CountedAbove(const std::vector<OptionWeight>& weight, std::size_t level) const;
    bool Covered(std::int32_t cell) const {
        return (board_[At(cell) >> 6] >> (cell & 63) & 1) != 0;
    }
    // The memo's key of the state at the level: its anchor and the copies
    // left, and its window.
    std::span<const std::uint64_t> Key(const Level& at);
    void StartGauge(ProgressGauge* gauge, std::size_t level);
    void RaiseGauge(ProgressGauge* gauge, std::size_t level);

    const PlacementOptions& options_;
    const CellFirstTables& tables_;
    std::vector<std::uint64_t> board_;
    std::vector<std::int32_t> copiesLeft_;  // by kind
    std::vector<Level> levels_;
    // The copies left packed into words for the memo's key, each kind's in
    // a field of its own: the word and the field's lowest bit, by kind.
    std::vector<std::uint64_t> copiesWords_;
    std::vector<std::pair<std::size_t, std::uint64_t>> copiesField_;
    std::vector<std::uint64_t> key_;
    // The region check's marks: the fill that reached each cell.
    std::vector<std::uint32_t> reached_;
    std::uint32_t fill_ = 0;
    std::vector<std::int32_t> stack_;
    std::vector<std::int32_t> probeChoices_;  // a probe's placements at its level
    // The gauge's share, at each of the first levels: how many of its
    // options are tried, the share of the search each stands for, and the
    // share the options tried above it stand for.
    std::array<double, GaugeLevels> triedAt_{};
    std::array<double, GaugeLevels> partAt_{};
    std::array<double, GaugeLevels> triedFrom_{};
    double raised_ = 0.0;  // the share last put on the gauge
};

// Calls run with a search built for the tables' window length.
template <bool Orbits = false, class Run>
decltype(auto) WithCellFirstSearch(const PlacementOptions& options, const CellFirstTables& tables, Run run) {
    switch (tables.Words) {
    case 1: { CellFirstSearch<1, Orbits> search(options, tables); return run(search); }
    case 2: { CellFirstSearch<2, Orbits> search(options, tables); return run(search); }
    case 3: { CellFirstSearch<3, Orbits> search(options, tables); return run(search); }
    case 4: { CellFirstSearch<4, Orbits> search(options, tables); return run(search); }
    case 8: { CellFirstSearch<8, Orbits> search(options, tables); return run(search); }
    default: { CellFirstSearch<16, Orbits> search(options, tables); return run(search); }
    }
}

template <int W, bool Orbits>
CellFirstSearch<W, Orbits>::CellFirstSearch(const PlacementOptions& options, const CellFirstTables& tables)
    : options_(options), tables_(tables), levels_(At(tables.CellCount) + 1) {
    board_.assign(At(tables.BoardWords), 0);
    board_[At(tables.NoCell) >> 6] |= 1ull << (tables.NoCell & 63);
    // The first word holds the anchor below the copies, so that a key
    // of a one-word window is two words and a slot of the memo half a line.
    std::size_t word = 0;
    int used = std::bit_width(static_cast<unsigned>(tables.CellCount) + 1);
    copiesWords_.push_back(0);
    for (const PieceKind& kind : options.Kinds) {
        copiesLeft_.push_back(kind.Copies);
        const int width = std::bit_width(static_cast<unsigned>(kind.Copies));
        if (used + width > 64) ++word, used = 0;
        if (copiesWords_.size() <= word) copiesWords_.push_back(0);
        copiesField_.emplace_back(word, std::uint64_t{1} << used);
        copiesWords_[word] += static_cast<std::uint64_t>(kind.Copies) << used;
        used += width;
    }
    key_.assign(WindowWords + copiesWords_.size(), 0);
    reached_.assign(At(tables.NoCell) + 1, 0);
    stack_.resize(At(tables.CellCount) + 1);
}

template <int W, bool Orbits>
void CellFirstSearch<W, Orbits>::Enter(std::size_t level, std::int32_t anchor) {
    Level& at = levels_[level];
    at.Anchor = anchor;
    const auto word = At(anchor) >> 6;
    const int shift = anchor & 63;
    for (std::size_t i = 0; i < WindowWords; ++i)
        at.Bits[i] = shift == 0 ? board_[word + i] : board_[word + i] >> shift | board_[word + i + 1] << (64 - shift);
    const std::span<const OptionGroup> groups = tables_.GroupsAt(anchor);
    at.Group = groups.data();
    at.GroupsEnd = groups.data() + groups.size();
    at.Scanned = false;
    at.Placed = -1;
    at.Horizon = level == 0 ? -1 : std::max(levels_[level - 1].Horizon, LastCell(levels_[level - 1].Placed));
}

// Whether the option's cells are free and its pocket's covered.
template <int W, bool Orbits>
bool CellFirstSearch<W, Orbits>::Fits(std::int32_t option, const Window& bits) const {
    const std::uint64_t* mask = tables_.Mask(option).data();
    const std::uint64_t* pocket = tables_.Pocket(option).data();
    std::uint64_t clash = 0;
    for (std::size_t i = 0; i < WindowWords; ++i) clash |= (bits[i] & mask[i]) | (~bits[i] & pocket[i]);
    return clash == 0;
}

// Sets (on placing) or clears (on removing) the option's cells on the
// board: its mask moved to its anchor, two words for each of the window's.
template <int W, bool Orbits>
template <bool Set>
void CellFirstSearch<W, Orbits>::Mark(std::int32_t option, std::int32_t anchor) {
    const std::uint64_t* mask = tables_.Mask(option).data();
    const auto word = At(anchor) >> 6;
    const int shift = anchor & 63;
    for (std::size_t i = 0; i < WindowWords; ++i) {
        const std::uint64_t low = mask[i] << shift;
        const std::uint64_t high = shift == 0 ? 0 : mask[i] >> (64 - shift);
        if constexpr (Set) {
            board_[word + i] |= low;
            board_[word + i + 1] |= high;
        } else {
            board_[word + i] &= ~low;
            board_[word + i + 1] &= ~high;
        }
    }
}

template <int W, bool Orbits>
void CellFirstSearch<W, Orbits>::Place(std::int32_t option) {
    const PlacementOption& o = options_.Options[At(option)];
    Mark<true>(option, o.Anchor);
    const std::int32_t copies = Orbits ? o.Copies : 1;
    copiesLeft_[At(o.Kind)] -= copies;
    const auto& [word, unit] = copiesField_[At(o.Kind)];
    copiesWords_[word] -= unit * static_cast<std::uint64_t>(copies);
}

template <int W, bool Orbits>
void CellFirstSearch<W, Orbits>::Remove(std::int32_t option) {
    const PlacementOption& o = options_.Options[At(option)];
    Mark<false>(option, o.Anchor);
    const std::int32_t copies = Orbits ? o.Copies : 1;
    copiesLeft_[At(o.Kind)] += copies;
    const auto& [word, unit] = copiesField_[At(o.Kind)];
    copiesWords_[word] += unit * static_cast<std::uint64_t>(copies);
}

// Whether the option, placed, walls in a free region of at most
// RegionLimit cells whose size no choice of the pieces makes (with pieces
// of one triangle, none), coveredBefore being the last cell covered before
// it. Each region beside it is filled once: a fill that meets an earlier
// one's cells is part of a region found large enough, and so is one that
// reaches past the last cell covered (the horizon) into a large tail of
// free cells.
template <int W, bool Orbits>
bool CellFirstSearch<W, Orbits>::WallsIn(std::int32_t option, std::int32_t coveredBefore) {
    if (tables_.SmallestPiece <= 1) return false;
    const std::int32_t horizon = std::max(coveredBefore, LastCell(option));
    if (fill_ > 0xFFFF0000u) {
        std::fill(reached_.begin(), reached_.end(), 0);
        fill_ = 0;
    }
    const std::uint32_t before = fill_;
    for (const std::int32_t start : tables_.Border(option)) {
        if (Covered(start) || reached_[At(start)] > before) continue;
        if (start > horizon && tables_.LargeFrom[At(start)]) continue;
        const std::uint32_t fill = ++fill_;
        reached_[At(start)] = fill;
        std::size_t top = 0;
        stack_[top++] = start;
        int size = 0;
        bool large = false;
        while (top > 0 && !large) {
            const std::int32_t cell = stack_[--top];
            if (++size > tables_.RegionLimit) large = true;
            for (const std::int32_t n : tables_.Neighbours(cell)) {
                if (Covered(n)) continue;
                const std::uint32_t mark = reached_[At(n)];
                if (mark == fill) continue;
                if (mark > before || (n > horizon && tables_.LargeFrom[At(n)])) large = true;
                reached_[At(n)] = fill;
                stack_[top++] = n;
            }
        }
        if (!large && !tables_.Covers[At(size)]) return true;
    }
    return false;
}

template <int W, bool Orbits>
std::int32_t CellFirstSearch<W, Orbits>::FirstFreeFrom(std::int32_t cell) const {
    auto word = At(cell) >> 6;
    std::uint64_t bits = board_[word] | ((1ull << (cell & 63)) - 1);
    while (bits == ~0ull) bits = board_[++word];
    return static_cast<std::int32_t>(64 * word) + std::countr_one(bits);
}

// Whether the anchor lies past the last anchor of a kind with copies left:
// no covering then lies below.
template <int W, bool Orbits>
bool CellFirstSearch<W, Orbits>::PastLastAnchor(std::int32_t anchor) const {
    for (const std::int32_t kind : tables_.KindsByLastAnchor) {
        if (tables_.LastAnchor[At(kind)] >= anchor) return false;
        if (copiesLeft_[At(kind)] > 0) return true;
    }
    return false;
}

template <int W, bool Orbits>
template <typename CellFirstSearch<W, Orbits>::Regions Check>
bool CellFirstSearch<W, Orbits>::NextPlacement(Level& at) {
    for (; at.Group != at.GroupsEnd; ++at.Group, at.Scanned = false) {
        if (copiesLeft_[At(at.Group->Kind)] < (Orbits ? tables_.CopiesOf(*at.Group) : 1)) continue;
        // All of the group's options judged at once, without a branch for
        // each (which the processor cannot guess).
        if (!at.Scanned) {
            std::uint64_t fitting = 0;
            for (std::int32_t option = at.Group->First; option < at.Group->End; ++option)
                fitting |= static_cast<std::uint64_t>(Fits(option, at.Bits)) << (option - at.Group->First);
            at.Fitting = fitting;
            at.Scanned = true;
        }
        while (at.Fitting != 0) {
            const std::int32_t option = at.Group->First + std::countr_zero(at.Fitting);
            at.Fitting &= at.Fitting - 1;
            Place(option);
            if (Check == Regions::Checked && WallsIn(option, at.Horizon)) {
                Remove(option);
                continue;
            }
            at.Placed = option;
            return true;
        }
    }
    return false;
}

template <int W, bool Orbits>
bool CellFirstSearch<W, Orbits>::PlacementWallsIn(std::size_t level) {
    return level > 0 && WallsIn(levels_[level - 1].Placed, levels_[level - 1].Horizon);
}

template <int W, bool Orbits>
std::int64_t CellFirstSearch<W, Orbits>::CountedAbove(const std::vector<OptionWeight>& weight, std::size_t level) const {
    std::int64_t counted = 0;
    std::int64_t placedWeight = 1;
    for (std::size_t l = 0; l <= level; ++l) {
        counted = AddCounts(counted, MultiplyCounts(placedWeight, levels_[l].Below));
        placedWeight = MultiplyCounts(placedWeight, weight[At(levels_[l].Placed)]);
    }
    return counted;
}

template <int W, bool Orbits>
std::span<const std::uint64_t> CellFirstSearch<W, Orbits>::Key(const Level& at) {
    key_[0] = copiesWords_[0] | (static_cast<std::uint64_t>(at.Anchor) + 1);
    std::copy(at.Bits.begin(), at.Bits.end(), key_.begin() + 1);
    std::copy(copiesWords_.begin() + 1, copiesWords_.end(), key_.begin() + 1 + W);
    return key_;
}

// Each option at a level stands for an equal part of the part of the
// option tried above it: the level's part begins where the options tried
// above it end.
template <int W, bool Orbits>
void CellFirstSearch<W, Orbits>::StartGauge(ProgressGauge* gauge, std::size_t level) {
    if (gauge == nullptr || level >= GaugeLevels) return;
    const std::span<const OptionGroup> groups = tables_.GroupsAt(levels_[level].Anchor);
    // An anchor's options come one after another.
    const double options = groups.empty() ? 1.0 : std::max(1, groups.back().End - groups.front().First);
    const double above = level == 0 ? 1.0 : partAt_[level - 1];
    triedFrom_[level] = level == 0 ? 0.0 : triedFrom_[level - 1] + triedAt_[level - 1] * above;
    partAt_[level] = above / options;
    triedAt_[level] = 0;
}

template <int W, bool Orbits>
void CellFirstSearch<W, Orbits>::RaiseGauge(ProgressGauge* gauge, std::size_t level) {
    if (gauge == nullptr || level >= GaugeLevels) return;
    ++triedAt_[level];
    const double share = triedFrom_[level] + triedAt_[level] * partAt_[level];
    if (share < raised_ + GaugeStep) return;
    raised_ = share;
    gauge->Raise(share);
}

template <int W, bool Orbits>
std::size_t CellFirstSearch<W, Orbits>::MemoBytesUsed() const {
    // A small board meets few states: a smaller table pages in less.
    // An orbit reaches across the board, and its windows with it; without
    // the memo its search would meet each state again and again.
    return Orbits || key_.size() <= MostKeyWords ? std::min(MemoBytes, At(tables_.CellCount) * MemoBytesACell) : 0;
}

template <int W, bool Orbits>
template <CoverObserver Observer>
void CellFirstSearch<W, Orbits>::Search(Observer& observer, ProgressGauge* gauge) {
    // The root's state never comes back; an observer that shares the
    // subtrees at a level says from where states may be passed over.
    std::size_t memoFrom = 1;
    if constexpr (requires { observer.MemoFrom(); }) memoFrom = std::max(memoFrom, observer.MemoFrom());
    std::optional<SubtreeMemo> deadEnds;
    if (MemoBytesUsed() > 0 && memoFrom < levels_.size()) deadEnds.emplace(key_.size(), MemoBytesUsed(), false);
    std::int64_t told = 0;  // coverings and subtrees passed over, told of so far
    std::size_t level = 0;
    std::int32_t anchor = FirstFreeFrom(0);
    int stopCountdown = StopTestInterval;
enter:
    if (anchor == tables_.CellCount) {
        ++told;
        if (!observer.Covering()) goto stop;
        goto backtrack;
    }
    if (PastLastAnchor(anchor)) goto backtrack;
    if constexpr (requires { observer.Descends(level); }) {
        if (!observer.Descends(level)) {
            ++told;
            goto backtrack;
        }
    }
    Enter(level, anchor);
    levels_[level].Told = told;
    if (deadEnds && level >= memoFrom && deadEnds->Find(Key(levels_[level])) == 0) goto backtrack;
    StartGauge(gauge, level);
tryPlacement:
    if (!NextPlacement(levels_[level])) {
        if (deadEnds && level >= memoFrom && levels_[level].Told == told) deadEnds->Keep(Key(levels_[level]), 0);
        goto backtrack;
    }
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

template <int W, bool Orbits>
template <class Share>
std::int64_t CellFirstSearch<W, Orbits>::Count(const std::vector<OptionWeight>& weight, Share& share, ProgressGauge* gauge,
                                       SharedSubtreeMemo* shared) {
    const std::size_t memoFrom = share.Cut + 1;
    const std::size_t memoBytes = MemoBytesUsed();
    const bool memoUsed = memoBytes > 0;
    std::optional<SubtreeMemo> own;
    SubtreeMemo& memo =
        shared != nullptr ? shared->Get(key_.size(), memoBytes) : own.emplace(key_.size(), memoBytes, false);
    std::size_t level = 0;
    std::int32_t anchor = FirstFreeFrom(0);
    std::int64_t below = 0;  // what the level just left held
    int stopCountdown = StopTestInterval;
enter:
    if (anchor == tables_.CellCount) {
        below = level > share.Cut || share.AboveCut ? 1 : 0;
        goto up;
    }
    if (PastLastAnchor(anchor)) {
        below = 0;
        goto up;
    }
    // A state the memo holds needs no region check: the placement that led
    // to a level is checked there, after the memo. At the cut it is checked
    // before the subtree is numbered, so that the numbers stay those of a
    // search that checks each placement as it makes it (the parts of a
    // count are these numbers).
    if (level == share.Cut && (PlacementWallsIn(level) || !share.Take())) {
        below = 0;
        goto up;
    }
    Enter(level, anchor);
    levels_[level].Below = 0;
    if (memoUsed && level >= memoFrom) {
        below = memo.Find(Key(levels_[level]));
        if (below >= 0) goto up;
    }
    if (level != share.Cut && PlacementWallsIn(level)) {
        below = 0;
        goto up;
    }
    StartGauge(gauge, level);
tryPlacement:
    if (!NextPlacement<Regions::LeftBelow>(levels_[level])) {
        below = levels_[level].Below;
        if (memoUsed && level >= memoFrom) memo.Keep(Key(levels_[level]), below);
        goto up;
    }
    anchor = FirstFreeFrom(levels_[level].Anchor);
    ++level;
    goto enter;
up:
    if (level == 0) return below;
    --level;
    {
        Level& at = levels_[level];
        Remove(at.Placed);
        at.Below = AddCounts(at.Below, MultiplyCounts(weight[At(at.Placed)], below));
    }
    if (share.SharesTotals() && level < share.Cut && below > 0) share.Counted(CountedAbove(weight, level));
    RaiseGauge(gauge, level);
    if (gauge != nullptr && --stopCountdown == 0) {
        stopCountdown = StopTestInterval;
        if (gauge->StopRequested()) {
            while (level > 0) Remove(levels_[--level].Placed);
            return levels_[0].Below;
        }
    }
    goto tryPlacement;
}

template <int W, bool Orbits>
template <class Below>
double CellFirstSearch<W, Orbits>::Probe(Below below) {
    double placements = 0.0;
    double weight = 1.0;
    std::size_t level = 0;
    for (std::int32_t anchor = FirstFreeFrom(0); anchor < tables_.CellCount && !PastLastAnchor(anchor); ++level) {
        Enter(level, anchor);
        probeChoices_.clear();
        while (NextPlacement(levels_[level])) {
            probeChoices_.push_back(levels_[level].Placed);
            Remove(levels_[level].Placed);
        }
        const int count = static_cast<int>(probeChoices_.size());
        if (count == 0) break;
        weight *= count;
        placements += weight;
        levels_[level].Placed = probeChoices_[At(below(count))];
        Place(levels_[level].Placed);
        anchor = FirstFreeFrom(anchor);
    }
    while (level > 0) {
        --level;
        if (levels_[level].Placed >= 0) Remove(levels_[level].Placed);
    }
    return placements;
}

}  // namespace tessalune
