#pragma once

// Precomputed data for the bitboard search of one board.
//
// The search looks at the board through a window of 64 consecutive cell
// numbers that starts at the first free cell (the anchor). Bit j of a window
// stands for cell anchor + j and is set when that cell is covered or is no
// board cell, so a placement fits when its cells, as bits relative to the
// anchor, miss every set bit. Cells before the anchor are always covered, and
// no piece reaches more than 53 cells past its anchor, so the window holds
// everything the search needs to know about the board.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/grid.h"
#include "catalogue/pieces.h"

namespace tessalune {

constexpr int WindowBits = 64;

// The highest cell number a search table reaches: a window may start up to
// two window lengths past the last cell a board may have.
constexpr int TableCellHigh = LastGridCell + 2 * WindowBits;

// One orientation of one piece, anchored on a cell of a given parity.
struct CandidatePlacement {
    std::uint64_t Cells = 0;  // bit s set for every offset s of the orientation (bit 0: the anchor)
    std::uint32_t Keep = 0;   // the unused-piece mask with this piece taken out
    std::int32_t Piece = 0;
    std::int32_t Orient = 0;
};

// The placements the search tries on an anchor of one parity, in the order the
// pass loop tries them (piece by number, orientations in table order), with
// tables that give the fitting ones as a bit set over that list.
struct ParityTableData {
    static constexpr int MaxPlacements = 64;

    std::array<CandidatePlacement, MaxPlacements> Placements{};
    int Count = 0;

    // Placements of the unused pieces: PiecesLow by the mask's bits for pieces
    // 1 to 6, PiecesHigh by those for pieces 7 to 12.
    std::array<std::uint64_t, 64> PiecesLow{};
    std::array<std::uint64_t, 64> PiecesHigh{};

    // The placements that fit, keyed by the window's cells that placements
    // use: rows 0 and 1 below the anchor, rows 2 and 4, rows 3 and 5.
    std::array<std::uint64_t, 256> FitRows01{};
    std::array<std::uint64_t, 128> FitRows24{};
    std::array<std::uint64_t, 512> FitRows35{};
};

// Padded to a power of two, so that finding the tables of a parity takes a
// shift rather than a multiplication.
struct ParityTables : ParityTableData {
    std::array<std::byte, 16384 - sizeof(ParityTableData)> Padding{};
};

// The window's cells that placements use, gathered into the keys of the fit
// tables. Offsets 1 to 53 occur only at these positions.
constexpr std::uint64_t FitKeyRows01(std::uint64_t w) { return ((w >> 1) & 0x3) | ((w >> 6) & 0xFC); }
constexpr std::uint64_t FitKeyRows24(std::uint64_t w) { return ((w >> 19) & 0xF) | ((w >> 36) & 0x70); }
constexpr std::uint64_t FitKeyRows35(std::uint64_t w) { return ((w >> 29) & 0x1F) | ((w >> 45) & 0x1E0); }
constexpr std::uint64_t FitKeyCells = (0x3ull << 1) | (0x3Full << 8) | (0xFull << 19) | (0x1Full << 29) |
                                      (0x7ull << 40) | (0xFull << 50);

// What the search needs to know about one window start (any cell number).
struct WindowStart {
    std::uint64_t Outside = 0;   // bit j set when cell k + j is no board cell
    std::uint64_t EvenRows = 0;  // bit j set when cell k + j lies in an even pattern row
    std::uint64_t OddRows = 0;   // and when it lies in an odd one
    std::int32_t Parity = 0;     // 1 when cell k lies in an odd pattern row
};

class SearchTables {
public:
    // Builds the tables for a board pattern, with the given orientation count
    // of each piece (the search tries orientations 1 to that count). Throws
    // std::length_error when the pattern has cells beyond LastGridCell.
    void Build(const std::string& pattern, const OrientationCounts& orientCount);

    // The position of the pattern's last board cell (0 when it has none).
    std::int32_t LastCell = 0;
    // Every covering the search can report covers every board cell, so a
    // free region that no set of pieces can fill ends a branch early. True
    // when the number of board cells is a multiple of six.
    bool PrunesDeadRegions = false;

    std::array<WindowStart, TableCellHigh + 1> Starts{};
    std::array<ParityTables, 2> ByParity{};

    const ParityTables& TablesAt(std::int32_t k) const {
        return ByParity[static_cast<std::size_t>(Starts[static_cast<std::size_t>(k)].Parity)];
    }

    // The placements on a cell with the given tables that fit the window and
    // use a piece of the unused mask (bit p - 1 for piece p), as bits over
    // the tables' placements.
    static std::uint64_t Candidates(const ParityTables& t, std::uint64_t window, std::uint32_t unused) {
        return (t.PiecesLow[unused & 63] | t.PiecesHigh[(unused >> 6) & 63]) & t.FitRows01[FitKeyRows01(window)] &
               t.FitRows24[FitKeyRows24(window)] & t.FitRows35[FitKeyRows35(window)];
    }

    const CandidatePlacement& Placement(std::int32_t anchor, int index) const {
        return TablesAt(anchor).Placements[static_cast<std::size_t>(index)];
    }
};

// The unused-piece mask with all twelve pieces.
constexpr std::uint32_t AllPieces = (1u << PieceCount) - 1;

}  // namespace tessalune
