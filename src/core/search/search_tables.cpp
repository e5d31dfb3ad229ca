#include "search_tables.h"

#include <algorithm>
#include <stdexcept>

namespace tessalune {

namespace {

// Fills one fit table: entry v holds the placements whose cells miss every
// cell that the key v marks as taken.
template <std::size_t N>
void BuildFitTable(std::array<std::uint64_t, N>& table, const ParityTables& t,
                   std::uint64_t (*key)(std::uint64_t)) {
    for (std::size_t v = 0; v < N; ++v) {
        std::uint64_t fitting = 0;
        for (int i = 0; i < t.Count; ++i)
            if ((key(t.Placements[static_cast<std::size_t>(i)].Cells) & v) == 0) fitting |= 1ull << i;
        table[v] = fitting;
    }
}

void BuildParity(ParityTables& t, bool odd, const OrientationCounts& orientCount) {
    t = ParityTables{};
    const PieceTable& pieces = Pieces();
    std::array<std::uint64_t, PieceCount + 1> ofPiece{};
    for (int piece = 1; piece <= PieceCount; ++piece) {
        const int count = std::clamp<int>(orientCount[piece], 0, MaxOrientations);
        for (int orient = 1; orient <= count; ++orient) {
            if (pieces.OddRow[piece][orient] != odd) continue;
            if (t.Count == ParityTables::MaxPlacements) throw std::logic_error("too many orientations");
            CandidatePlacement& p = t.Placements[static_cast<std::size_t>(t.Count)];
            for (const std::int32_t offset : pieces.Offsets[piece][orient]) p.Cells |= 1ull << offset;
            if ((p.Cells & ~(FitKeyCells | 1ull)) != 0)
                throw std::logic_error("an orientation reaches cells the search does not look at");
            p.Keep = AllPieces & ~(1u << (piece - 1));
            p.Piece = piece;
            p.Orient = orient;
            ofPiece[static_cast<std::size_t>(piece)] |= 1ull << t.Count;
            ++t.Count;
        }
    }
    for (std::size_t mask = 0; mask < 64; ++mask)
        for (std::size_t bit = 0; bit < 6; ++bit)
            if (mask >> bit & 1) {
                t.PiecesLow[mask] |= ofPiece[1 + bit];
                t.PiecesHigh[mask] |= ofPiece[7 + bit];
            }
    BuildFitTable(t.FitRows01, t, FitKeyRows01);
    BuildFitTable(t.FitRows24, t, FitKeyRows24);
    BuildFitTable(t.FitRows35, t, FitKeyRows35);
}

}  // namespace

void SearchTables::Build(const std::string& pattern, const OrientationCounts& orientCount) {
    std::array<bool, TableCellHigh + WindowBits + 1> boardCell{};
    LastCell = 0;
    int cells = 0;
    for (int p = 1; p <= static_cast<int>(pattern.size()); ++p) {
        if (pattern[static_cast<std::size_t>(p - 1)] != 'X') continue;
        if (p > LastGridCell)
            throw std::length_error("the board's pattern has cells beyond cell " + std::to_string(LastGridCell));
        boardCell[static_cast<std::size_t>(p)] = true;
        LastCell = p;
        ++cells;
    }
    PrunesDeadRegions = cells % PieceCells == 0;

    for (int k = 0; k <= TableCellHigh; ++k) {
        WindowStart& start = Starts[static_cast<std::size_t>(k)];
        start = WindowStart{};
        for (int j = 0; j < WindowBits; ++j) {
            if (!boardCell[static_cast<std::size_t>(k + j)]) start.Outside |= 1ull << j;
            (CellOdd(k + j) ? start.OddRows : start.EvenRows) |= 1ull << j;
        }
        start.Parity = CellOdd(k) ? 1 : 0;
    }
    BuildParity(ByParity[0], false, orientCount);
    BuildParity(ByParity[1], true, orientCount);
}

}  // namespace tessalune
