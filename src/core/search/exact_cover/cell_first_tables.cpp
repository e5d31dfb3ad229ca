#include "search/exact_cover/cell_first_tables.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "catalogue/index_at.h"
#include "search/exact_cover/cell_index.h"

namespace tessalune {

namespace {

// The window lengths the search is built for (cell_first_search.h).
constexpr int WindowLengths[] = {1, 2, 3, 4, 8, 16};

}  // namespace

CellFirstTables::CellFirstTables(const PlacementOptions& options, const std::vector<GridPosition>& cells) {
    CellCount = options.CellCount;
    if (CellCount + 1 > UINT16_MAX) throw std::length_error("too many cells for the search's tables");
    NoCell = CellCount + 1;
    FindNeighbours(cells);
    SizeWindow(options);
    MakeMasks(options);
    GroupOptions(options);
    FindBorders(options);
    FindCoveredSizes(options);
    FindLargeTails();
    FindLastAnchors(options);
    FindPockets(options);
}

void CellFirstTables::FindNeighbours(const std::vector<GridPosition>& cells) {
    const CellIndex index(cells);
    neighbours_.resize(cells.size());
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const auto around = EdgeNeighbours(cells[c]);
        for (std::size_t e = 0; e < around.size(); ++e) {
            const std::int32_t n = index.At(around[e]);
            neighbours_[c][e] = n < 0 ? NoCell : n;
        }
        // In search order: a fill takes the last one first, so it heads for
        // the free cells after the last one covered, and a region there is
        // found large sooner.
        std::sort(neighbours_[c].begin(), neighbours_[c].end());
    }
}

// The window reaches from an anchor to the last cell of its furthest option.
void CellFirstTables::SizeWindow(const PlacementOptions& options) {
    std::int32_t reach = 0;
    for (const PlacementOption& option : options.Options)
        for (const std::int32_t cell : options.CellsOf(option)) reach = std::max(reach, cell - option.Anchor);
    const auto fits = std::find_if(std::begin(WindowLengths), std::end(WindowLengths),
                                   [&](int words) { return reach < 64 * words; });
    if (fits == std::end(WindowLengths)) throw std::length_error("a piece reaches too far for the search's window");
    Words = *fits;
    BoardWords = (NoCell + 64 * Words) / 64 + 1;
}

void CellFirstTables::MakeMasks(const PlacementOptions& options) {
    masks_.assign(options.Options.size() * static_cast<std::size_t>(Words), 0);
    for (std::size_t o = 0; o < options.Options.size(); ++o) {
        const PlacementOption& option = options.Options[o];
        for (const std::int32_t cell : options.CellsOf(option)) {
            const auto bit = At(cell - option.Anchor);
            masks_[o * static_cast<std::size_t>(Words) + bit / 64] |= 1ull << (bit % 64);
        }
    }
}

// The options come by anchor and then by kind (PlacementOptions), so each
// group is a run of them, of at most MostGroupOptions.
void CellFirstTables::GroupOptions(const PlacementOptions& options) {
    groupsFrom_.assign(At(CellCount) + 1, 0);
    std::int32_t anchor = 0;
    for (std::size_t o = 0; o < options.Options.size(); ++o) {
        const PlacementOption& option = options.Options[o];
        if (option.Anchor < anchor) throw std::logic_error("placement options out of order");
        for (; anchor < option.Anchor; ++anchor) groupsFrom_[At(anchor) + 1] = static_cast<std::int32_t>(groups_.size());
        if (groups_.size() == At(groupsFrom_[At(anchor)]) || groups_.back().Kind != option.Kind ||
            groupCopies_.back() != option.Copies || groups_.back().End - groups_.back().First == MostGroupOptions) {
            groups_.push_back({option.Kind, static_cast<std::int32_t>(o), static_cast<std::int32_t>(o)});
            groupCopies_.push_back(option.Copies);
        }
        ++groups_.back().End;
    }
    for (; anchor < CellCount; ++anchor) groupsFrom_[At(anchor) + 1] = static_cast<std::int32_t>(groups_.size());
}

// A cell's mark says which option last claimed it as its own cell or as
// a border cell, so that each is looked at once.
void CellFirstTables::FindBorders(const PlacementOptions& options) {
    borderFrom_.assign(options.Options.size() + 1, 0);
    border_.reserve(options.Cells.size() * 2);
    std::vector<std::uint32_t> mark(At(NoCell) + 1, 0);
    mark[At(NoCell)] = UINT32_MAX;  // never beside: it is no cell
    for (std::size_t o = 0; o < options.Options.size(); ++o) {
        const PlacementOption& option = options.Options[o];
        const auto own = static_cast<std::uint32_t>(2 * o + 1);
        const std::uint32_t beside = own + 1;
        const auto cells = options.CellsOf(option);
        for (const std::int32_t cell : cells) mark[At(cell)] = own;
        for (const std::int32_t cell : cells)
            for (const std::int32_t n : neighbours_[At(cell)])
                if (n > option.Anchor && mark[At(n)] < own) {
                    mark[At(n)] = beside;
                    border_.push_back(static_cast<std::uint16_t>(n));
                }
        // In search order: a region walled in mostly begins just after the
        // anchor, among cells covered around it, and the check ends at the
        // first one it finds (5% off a count).
        std::sort(border_.begin() + borderFrom_[o], border_.end());
        borderFrom_[o + 1] = static_cast<std::int32_t>(border_.size());
    }
}

// A free region that some choice of the pieces cannot cover exactly ends a
// branch; the search looks only at regions up to twice the largest piece,
// and takes the whole set's sums, which hold those of any pieces left.
void CellFirstTables::FindCoveredSizes(const PlacementOptions& options) {
    SmallestPiece = CellCount + 1;
    for (const PieceKind& kind : options.Kinds) {
        SmallestPiece = std::min(SmallestPiece, static_cast<int>(kind.Form.size()));
        LargestPiece = std::max(LargestPiece, static_cast<int>(kind.Form.size()));
    }
    RegionLimit = 2 * LargestPiece;
    Covers.assign(At(RegionLimit) + 1, false);
    Covers[0] = true;
    for (const PieceKind& kind : options.Kinds)
        for (int copy = 0; copy < kind.Copies; ++copy)
            for (std::size_t sum = Covers.size(); sum-- > kind.Form.size();)
                if (Covers[sum - kind.Form.size()]) Covers[sum] = true;
}

void CellFirstTables::FindLargeTails() {
    LargeFrom.assign(At(CellCount), false);
    std::vector<std::int32_t> reached(At(CellCount), -1);
    std::vector<std::int32_t> stack;
    for (std::int32_t first = 0; first < CellCount; ++first) {
        reached[At(first)] = first;
        stack.assign(1, first);
        int size = 0;
        while (!stack.empty() && size <= RegionLimit) {
            const std::int32_t cell = stack.back();
            stack.pop_back();
            ++size;
            for (const std::int32_t n : neighbours_[At(cell)])
                if (n != NoCell && n > first && reached[At(n)] != first) {
                    reached[At(n)] = first;
                    stack.push_back(n);
                }
        }
        LargeFrom[At(first)] = size > RegionLimit;
    }
}

void CellFirstTables::FindLastAnchors(const PlacementOptions& options) {
    LastAnchor.assign(options.Kinds.size(), -1);
    for (const PlacementOption& option : options.Options)
        LastAnchor[At(option.Kind)] = std::max(LastAnchor[At(option.Kind)], option.Anchor);
    KindsByLastAnchor.resize(options.Kinds.size());
    std::iota(KindsByLastAnchor.begin(), KindsByLastAnchor.end(), 0);
    std::stable_sort(KindsByLastAnchor.begin(), KindsByLastAnchor.end(),
                     [&](std::int32_t a, std::int32_t b) { return LastAnchor[At(a)] < LastAnchor[At(b)]; });
}

// Each free region beside an option, on a board whose cells before its
// anchor and its own cells are covered, filled until it holds as many
// cells as the smallest piece.
void CellFirstTables::FindPockets(const PlacementOptions& options) {
    pockets_.assign(options.Options.size() * static_cast<std::size_t>(Words), 0);
    if (SmallestPiece <= 1) return;
    std::vector<std::uint32_t> mark(At(NoCell) + 1, 0);
    std::uint32_t fill = 0;
    std::vector<std::int32_t> stack;
    std::vector<std::int32_t> region;
    for (std::size_t o = 0; o < options.Options.size(); ++o) {
        const PlacementOption& option = options.Options[o];
        const std::uint32_t own = ++fill;
        for (const std::int32_t cell : options.CellsOf(option)) mark[At(cell)] = own;
        const auto covered = [&](std::int32_t cell) {
            return cell == NoCell || cell < option.Anchor || mark[At(cell)] == own;
        };
        for (const std::int32_t start : Border(static_cast<std::int32_t>(o))) {
            if (covered(start) || mark[At(start)] > own) continue;
            const std::uint32_t regionMark = ++fill;
            mark[At(start)] = regionMark;
            stack.assign(1, start);
            region.clear();
            while (!stack.empty() && static_cast<int>(region.size()) < SmallestPiece) {
                const std::int32_t cell = stack.back();
                stack.pop_back();
                region.push_back(cell);
                for (const std::int32_t n : neighbours_[At(cell)])
                    if (!covered(n) && mark[At(n)] != regionMark) {
                        mark[At(n)] = regionMark;
                        stack.push_back(n);
                    }
            }
            if (static_cast<int>(region.size()) >= SmallestPiece) continue;
            const auto outside = [&](std::int32_t cell) { return cell - option.Anchor >= 64 * Words; };
            if (std::any_of(region.begin(), region.end(), outside)) continue;
            for (const std::int32_t cell : region) {
                const auto bit = At(cell - option.Anchor);
                pockets_[o * static_cast<std::size_t>(Words) + bit / 64] |= 1ull << (bit % 64);
            }
        }
    }
}

}  // namespace tessalune
