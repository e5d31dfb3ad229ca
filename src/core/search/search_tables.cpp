#include "search/search_tables.h"

#include "catalogue/orientation_cells.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace tessalune {

namespace {

GridPosition Plus(const GridPosition& a, const GridPosition& b) { return {a.Line + b.Line, a.X + b.X}; }

void BuildKind(KindPlacements& k, bool up, std::uint32_t pieces, const OrientationCounts& orientCount) {
    k = KindPlacements{};
    const PieceTable& table = Pieces();
    const GridPosition anchor = up ? GridPosition{0, 0} : GridPosition{0, 1};
    std::array<std::uint64_t, PieceCount + 1> ofPiece{};
    for (int piece = 1; piece <= PieceCount; ++piece) {
        if ((pieces >> (piece - 1) & 1) == 0) continue;
        const int count = std::clamp<int>(orientCount[piece], 0, MaxOrientations);
        for (int orient = 1; orient <= count; ++orient) {
            if (table.OddRow[piece][orient] != up) continue;
            if (k.Count == KindPlacements::MaxPlacements) throw std::logic_error("too many orientations");
            CandidatePlacement& p = k.Placements[static_cast<std::size_t>(k.Count)];
            const auto cells = OrientationCells(piece, orient, anchor);
            for (std::size_t slot = 1; slot < cells.size(); ++slot)
                p.Others[slot - 1] = {cells[slot].Line - anchor.Line, cells[slot].X - anchor.X};
            p.Keep = ~(1u << (piece - 1));
            p.Piece = piece;
            p.Orient = orient;
            ofPiece[static_cast<std::size_t>(piece)] |= 1ull << k.Count;
            ++k.Count;
        }
    }
    for (std::size_t mask = 0; mask < 64; ++mask)
        for (std::size_t bit = 0; bit < 6; ++bit)
            if (mask >> bit & 1) {
                k.PiecesLow[mask] |= ofPiece[1 + bit];
                k.PiecesHigh[mask] |= ofPiece[7 + bit];
            }
}

struct PositionLess {
    bool operator()(const GridPosition& a, const GridPosition& b) const {
        return a.Line != b.Line ? a.Line < b.Line : a.X < b.X;
    }
};

}  // namespace

void SearchTables::Build(const std::vector<GridPosition>& cells, std::uint32_t pieces,
                         const OrientationCounts& orientCount) {
    if (cells.size() > static_cast<std::size_t>(MaxSearchCells))
        throw std::length_error("a board may have at most " + std::to_string(MaxSearchCells) + " cells");
    CellCount = static_cast<int>(cells.size());
    Pieces = pieces & ((1u << PieceCount) - 1);
    Outside = CellSet::From(CellCount);
    BuildKind(ByKind[0], false, Pieces, orientCount);
    BuildKind(ByKind[1], true, Pieces, orientCount);

    std::map<GridPosition, int, PositionLess> index;
    for (int i = 0; i < CellCount; ++i) index.emplace(cells[static_cast<std::size_t>(i)], i);
    const auto indexOf = [&index](const GridPosition& p) {
        const auto at = index.find(p);
        return at == index.end() ? -1 : at->second;
    };

    Anchors.assign(cells.size(), AnchorTables{});
    FitEntries.clear();
    for (int a = 0; a < CellCount; ++a) {
        AnchorTables& t = Anchors[static_cast<std::size_t>(a)];
        const GridPosition anchor = cells[static_cast<std::size_t>(a)];
        t.Kind = anchor.Up() ? 1 : 0;
        const KindPlacements& kind = ByKind[static_cast<std::size_t>(t.Kind)];
        CellSet used;  // the cells placements on this anchor cover, but the anchor
        for (int via = 0; via < kind.Count; ++via) {
            CellSet placed = CellSet::Single(a);
            bool onBoard = true;
            for (const GridPosition& other : kind.Placements[static_cast<std::size_t>(via)].Others) {
                const int cell = indexOf(Plus(anchor, other));
                // Every other cell of an orientation comes after its anchor in search order.
                if (cell <= a) {
                    onBoard = false;
                    break;
                }
                placed = placed | CellSet::Single(cell);
            }
            if (!onBoard) continue;
            t.OnBoard |= 1ull << via;
            t.Cells[static_cast<std::size_t>(via)] = placed;
            used = used | placed.Without(CellSet::Single(a));
        }
        // Runs of consecutive used cells, at most eight long, each with the
        // placements that fit every way of covering it.
        std::vector<int> usedCells;
        used.ForEach([&usedCells](int cell) { usedCells.push_back(cell); });
        for (std::size_t i = 0; i < usedCells.size();) {
            std::size_t end = i + 1;
            while (end < usedCells.size() && usedCells[end] == usedCells[end - 1] + 1 && end - i < 8) ++end;
            if (t.RunCount == AnchorTables::MaxRuns) throw std::logic_error("too many runs of cells on one anchor");
            FitRun& run = t.Runs[static_cast<std::size_t>(t.RunCount++)];
            run.First = usedCells[i] - a;
            run.Length = static_cast<int>(end - i);
            run.Table = static_cast<int>(FitEntries.size());
            for (std::uint64_t key = 0; key < (1ull << run.Length); ++key) {
                std::uint64_t fitting = 0;
                for (int via = 0; via < kind.Count; ++via) {
                    if ((t.OnBoard >> via & 1) == 0) continue;
                    const std::uint64_t mine = t.Cells[static_cast<std::size_t>(via)].BitsFrom(a + run.First);
                    if ((mine & key) == 0) fitting |= 1ull << via;
                }
                FitEntries.push_back(fitting);
            }
            i = end;
        }
    }
}

}  // namespace tessalune
