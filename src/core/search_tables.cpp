/*
 * Precomputes what a search looks up: for each window start, the cells off the board and the cells
 * by row parity; for each parity, the placements and the masks that select them. A placement's
 * index in its parity's list is also its bit in those masks. BuildParity therefore completes the
 * list before it derives the piece masks and fit tables from it.
 */
#include "search_tables.h"

#include <algorithm>
#include <stdexcept>

namespace tessalune {

namespace {

// Rows are ten cells long: 0 to 9 are even, 10 to 19 odd.
bool IsOddRow(int k) { return (k / 10) % 2 > 0; }

// Fills one fit table: entry v holds the placements whose cells miss every
// cell that the key v marks as taken.
template <std::size_t N>
void BuildFitTable(std::array<std::uint64_t, N>& table, const TParityTables& t,
                   std::uint64_t (*key)(std::uint64_t)) {
    for (std::size_t v = 0; v < N; ++v) {
        std::uint64_t fitting = 0;
        for (int i = 0; i < t.Count; ++i)
            if ((key(t.Placements[static_cast<std::size_t>(i)].Cells) & v) == 0) fitting |= 1ull << i;
        table[v] = fitting;
    }
}

void BuildParity(TParityTables& t, bool odd, const TOrientCountTable& orientCount) {
    t = TParityTables{};
    std::array<std::uint64_t, PieceCount + 1> ofPiece{};
    for (int piece = 1; piece <= PieceCount; ++piece) {
        // A negative count means no orientations, and a larger one is cut to the table's size.
        const int count = std::clamp<int>(orientCount[piece], 0, MaxOrientations);
        for (int orient = 1; orient <= count; ++orient) {
            if (OddRow[piece][orient] != odd) continue;
            if (t.Count == TParityTables::MaxPlacements) throw std::logic_error("too many orientations");
            TPlacement& p = t.Placements[static_cast<std::size_t>(t.Count)];
            for (const std::int32_t offset : Offsets[piece][orient]) p.Cells |= 1ull << offset;
            // Apart from bit 0, a cell outside the fit keys would go unnoticed in the fit tables,
            // and overlapping placements would seem to fit.
            if ((p.Cells & ~(FitKeyCells | 1ull)) != 0)
                throw std::logic_error("an orientation reaches cells the search does not look at");
            p.Keep = AllPieces & ~(1u << (piece - 1));
            p.Piece = piece;
            p.Orient = orient;
            ofPiece[static_cast<std::size_t>(piece)] |= 1ull << t.Count;
            ++t.Count;
        }
    }
    // Each half indexes six pieces: mask 5 selects pieces 1 and 3 in the low table, 7 and 9 in the
    // high one.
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

void TSearchTables::Build(const std::string& pattern, const TOrientCountTable& orientCount) {
    // Cells count from 1, so entry 0 stays off the board. The extra WindowBits entries keep k + j
    // in range for the last start.
    std::array<bool, TableCellHigh + WindowBits + 1> boardCell{};
    LastCell = 0;
    int cells = 0;
    for (int p = 1; p <= static_cast<int>(pattern.size()); ++p) {
        if (pattern[static_cast<std::size_t>(p - 1)] != 'X') continue;
        if (p > 300) throw std::length_error("the board's pattern has cells beyond cell 300");
        boardCell[static_cast<std::size_t>(p)] = true;
        LastCell = p;
        ++cells;
    }
    // With cells left over, whole pieces cannot cover the board exactly, so a region they cannot
    // fill proves nothing.
    PrunesDeadRegions = cells % PieceCells == 0;

    for (int k = 0; k <= TableCellHigh; ++k) {
        TWindowStart& start = Starts[static_cast<std::size_t>(k)];
        start = TWindowStart{};
        // Bit j stands for cell k + j: from start 8, bits 0 and 1 lie in an even row and bit 2,
        // cell 10, in an odd one.
        for (int j = 0; j < WindowBits; ++j) {
            if (!boardCell[static_cast<std::size_t>(k + j)]) start.Outside |= 1ull << j;
            (IsOddRow(k + j) ? start.OddRows : start.EvenRows) |= 1ull << j;
        }
        start.Parity = IsOddRow(k) ? 1 : 0;
    }
    BuildParity(ByParity[0], false, orientCount);
    BuildParity(ByParity[1], true, orientCount);
}

}  // namespace tessalune
