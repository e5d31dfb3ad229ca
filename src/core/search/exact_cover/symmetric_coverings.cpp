#include "search/exact_cover/symmetric_coverings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "catalogue/index_at.h"
#include "search/count_overflow.h"
#include "search/exact_cover/cell_first_search.h"
#include "search/exact_cover/cell_first_tables.h"
#include "search/exact_cover/subtree_share.h"

namespace tessalune {

namespace {

// The kinds of the orbits: the kinds that the symmetry maps onto one another
// in a cycle merged into one, which has all their copies; by kind, the
// merged kind it is in.
std::vector<std::int32_t> MergeKindCycles(const PlacementOptions& options, const KindSymmetry& symmetry,
                                          std::vector<PieceKind>& merged) {
    std::vector<std::int32_t> mergedInto(options.Kinds.size(), -1);
    for (std::size_t kind = 0; kind < options.Kinds.size(); ++kind) {
        if (mergedInto[kind] >= 0) continue;
        PieceKind cycle = options.Kinds[kind];
        cycle.Copies = 0;
        for (auto k = static_cast<std::int32_t>(kind); mergedInto[At(k)] < 0; k = symmetry.KindImage[At(k)]) {
            mergedInto[At(k)] = static_cast<std::int32_t>(merged.size());
            cycle.Copies += options.Kinds[At(k)].Copies;
        }
        merged.push_back(std::move(cycle));
    }
    return mergedInto;
}

struct Orbit {
    std::int32_t Kind = 0;
    std::int32_t Pieces = 0;
    std::vector<std::int32_t> Cells;  // in search order
};

// The orbit of the option's piece: its images one after another until the
// piece comes back. None when two of its pieces overlap, or when the option
// is not the orbit's first piece (each orbit is made once).
std::optional<Orbit> OrbitOf(const PlacementOptions& options, const KindSymmetry& symmetry, const PlacementOption& option,
                             std::vector<std::int32_t>& owner, std::int32_t mark) {
    const auto first = options.CellsOf(option);
    std::vector<std::int32_t> piece(first.begin(), first.end());
    std::int32_t kind = option.Kind;
    Orbit orbit;
    bool back = false;
    // A symmetry's order is at most six; the piece is back by then.
    for (int step = 0; step < 6 && !back; ++step) {
        for (const std::int32_t cell : piece) {
            if (owner[At(cell)] >= mark) return std::nullopt;  // another piece of the orbit lies there
            owner[At(cell)] = mark + step;
            orbit.Cells.push_back(cell);
        }
        ++orbit.Pieces;
        for (std::int32_t& cell : piece) cell = symmetry.Cells.Image[At(cell)];
        std::sort(piece.begin(), piece.end());
        kind = symmetry.KindImage[At(kind)];
        if (std::ranges::equal(piece, first)) {
            // On its own cells again: as the same kind the orbit is whole;
            // as another, two pieces would lie there.
            if (kind != option.Kind) return std::nullopt;
            back = true;
        }
    }
    std::sort(orbit.Cells.begin(), orbit.Cells.end());
    if (!back || orbit.Cells.front() != first.front()) return std::nullopt;
    orbit.Kind = option.Kind;
    return orbit;
}

}  // namespace

PlacementOptions OrbitOptions(const PlacementOptions& options, const KindSymmetry& symmetry) {
    PlacementOptions orbits;
    orbits.CellCount = options.CellCount;
    const std::vector<std::int32_t> mergedInto = MergeKindCycles(options, symmetry, orbits.Kinds);
    std::vector<Orbit> found;
    // Each option's orbit marks its pieces' cells with numbers of its own,
    // so that the marks need no clearing.
    std::vector<std::int32_t> owner(At(options.CellCount), -1);
    std::int32_t mark = 0;
    for (const PlacementOption& option : options.Options) {
        std::optional<Orbit> orbit = OrbitOf(options, symmetry, option, owner, mark);
        mark += 8;
        if (!orbit) continue;
        orbit->Kind = mergedInto[At(orbit->Kind)];
        found.push_back(std::move(*orbit));
    }
    // By anchor, then kind, then size, as the search's groups take them.
    std::stable_sort(found.begin(), found.end(), [](const Orbit& a, const Orbit& b) {
        if (a.Cells.front() != b.Cells.front()) return a.Cells.front() < b.Cells.front();
        if (a.Kind != b.Kind) return a.Kind < b.Kind;
        return a.Pieces < b.Pieces;
    });
    for (const Orbit& orbit : found) {
        PlacementOption option;
        option.Kind = orbit.Kind;
        option.Anchor = orbit.Cells.front();
        option.FirstCell = static_cast<std::int32_t>(orbits.Cells.size());
        option.Size = static_cast<std::int32_t>(orbit.Cells.size());
        option.Copies = orbit.Pieces;
        orbits.Options.push_back(option);
        orbits.Cells.insert(orbits.Cells.end(), orbit.Cells.begin(), orbit.Cells.end());
    }
    return orbits;
}

std::int64_t CountCoveringsKeptBy(const BoardDefinition& board, const PlacementOptions& options,
                                  const KindSymmetry& symmetry, ProgressGauge* gauge) {
    const PlacementOptions orbits = OrbitOptions(options, symmetry);
    const CellFirstTables tables(orbits, board.Cells);
    const std::vector<OptionWeight> weight(orbits.Options.size(), 1);
    return WithCellFirstSearch<true>(orbits, tables, [&](auto& search) {
        SubtreeTaker<TakeAll> whole{std::numeric_limits<std::size_t>::max(), true, {}};
        return search.Count(weight, whole, gauge);
    });
}

std::optional<std::int64_t> DistinctFromKeptCoverings(const BoardDefinition& board,
                                                      const std::vector<KindSymmetry>& symmetries,
                                                      std::int64_t coverings, ProgressGauge* gauge) {
    if (symmetries.size() == 1) return coverings;
    const PlacementOptions options = PlacementOptionsOf(board);
    std::int64_t total = coverings;  // the identity keeps them all
    try {
        for (std::size_t s = 1; s < symmetries.size(); ++s)
            total = AddCounts(total, CountCoveringsKeptBy(board, options, symmetries[s], gauge));
    } catch (const std::length_error&) {
        return std::nullopt;  // an orbit reaches too far for the window
    }
    const auto group = static_cast<std::int64_t>(symmetries.size());
    if (total % group != 0) return std::nullopt;
    return total / group;
}

}  // namespace tessalune
