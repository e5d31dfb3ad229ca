#pragma once

// Precomputed data for the search of one board.
//
// The search numbers the board's cells on a grid of rows: each strip of the
// board gives two rows, its down triangles and then its up triangles, and a
// row holds one triangle every two half sides, so that numbers follow the
// search order (strip by strip, down triangles left to right, then the up
// ones). The rows are sheared by up to one half side per strip, whichever
// way makes them shortest, and padded with numbers that are no cells, so
// that no piece reaches from one row into the next.
//
// The search looks at the board through a window of bits that starts at the
// first free cell (the anchor): bit j stands for the number anchor + j and
// is set when that cell is covered or is no board cell. Cells before the
// anchor are all covered and no piece reaches past the window, so the window
// holds the whole state. Anchors fall into four classes (down or up, in an
// even or odd strip); within a class every orientation of a piece covers
// the same numbers relative to its anchor, so the placements that fit come
// from a few small tables keyed by the window's bits.

#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/grid_position.h"
#include "catalogue/pieces.h"
#include "search/cell_set.h"

namespace tessalune {

// The window is one to three words long, as the board's rows need.
constexpr int MaxWindowWords = 3;
using SearchWindow = std::array<std::uint64_t, MaxWindowWords>;

// One orientation of one piece, anchored on a cell of a class.
struct CandidatePlacement {
    SearchWindow Cells{};    // bit j set for the number anchor + j of each of its cells
    std::uint32_t Keep = 0;  // the unused-piece mask with this piece taken out
    std::int32_t Piece = 0;
    std::int32_t Orient = 0;
    std::array<std::int32_t, PieceCells> Offsets{};  // its numbers less the anchor's, 0 first
};

// The numbers of one or two rows of the window, counted from the anchor,
// that placements use, with the placements that fit each way of covering
// them: the key holds the first stretch's bits, then the second's.
struct FitChunk {
    static constexpr int MaxLength = 9;
    std::int32_t First = 0;
    std::int32_t Length = 0;
    std::int32_t SecondFirst = 0;
    std::int32_t SecondLength = 0;  // 0 when the chunk has one stretch
    std::array<std::uint64_t, 1 << MaxLength> Fitting{};
};

// The placements on anchors of one class, in the order the pass loop tries
// them (piece by number, orientations in table order), as bits over that list.
struct ClassTables {
    static constexpr int MaxPlacements = 64;
    static constexpr int MaxChunks = 6;  // a piece spans at most three strips

    std::array<CandidatePlacement, MaxPlacements> Placements{};
    int Count = 0;
    // Placements of the unused pieces: PiecesLow by the mask's bits for pieces
    // 1 to 6, PiecesHigh by those for pieces 7 to 12.
    std::array<std::uint64_t, 64> PiecesLow{};
    std::array<std::uint64_t, 64> PiecesHigh{};
    std::array<FitChunk, MaxChunks> Chunks{};
    int ChunkCount = 0;
};

// Cells whose three edge neighbours (across the horizontal edge, left,
// right) lie at the same numbers from theirs: one or two classes.
struct NeighbourGroup {
    std::array<std::int32_t, 3> Offsets{};
};

class SearchTables {
public:
    // Builds the tables for the cells (in search order) with the given
    // pieces (bit p - 1 for piece p) and orientation counts (the search tries
    // orientations 1 to the count of each piece). Throws std::length_error
    // for more than MaxSearchCells cells.
    void Build(const std::vector<GridPosition>& cells, std::uint32_t pieces, const OrientationCounts& orientCount);
    // The same with the orientations of each piece given as a set.
    void Build(const std::vector<GridPosition>& cells, std::uint32_t pieces, const OrientationSets& orientations);

    int CellCount = 0;
    std::uint32_t Pieces = 0;  // the unused-piece mask a search starts with
    // Every covering the search can report covers every board cell, so a
    // free cell or pair of cells that no piece can reach ends a branch early.
    // True when the number of board cells is a multiple of six.
    bool PrunesDeadRegions = false;
    int WindowWords = 1;
    std::int32_t FirstCell = 0;  // the numbers of the first and the last board cell
    std::int32_t LastCell = 0;

    std::array<ClassTables, 4> Classes{};
    // For every number from 0 to past the last cell's window: the window of
    // the numbers that are no board cells.
    std::vector<SearchWindow> Outside;
    // The groups of cells by their neighbours, and the board cells of each
    // group in the window from each number.
    std::array<NeighbourGroup, 4> Groups{};
    int GroupCount = 0;
    std::vector<std::array<SearchWindow, 4>> GroupCells;
    // The window's numbers whose neighbours all lie in it.
    SearchWindow Inside{};
    std::vector<std::int8_t> ClassOf;   // the class of each number
    std::vector<std::int16_t> IndexOf;  // the board cell of each number in search order; -1 none

    const ClassTables& TablesAt(std::int32_t number) const {
        return Classes[static_cast<std::size_t>(ClassOf[static_cast<std::size_t>(number)])];
    }
    const CandidatePlacement& Placement(std::int32_t anchor, int via) const {
        return TablesAt(anchor).Placements[static_cast<std::size_t>(via)];
    }
    // The board cells of a placement, by their index in search order.
    CellSet PlacementCells(std::int32_t anchor, int via) const;
    int CellIndex(std::int32_t number) const { return IndexOf[static_cast<std::size_t>(number)]; }

    // The placements on the anchor that fit the window and use a piece of the
    // unused mask, as bits over the anchor class's placements.
    template <int Words>
    std::uint64_t Candidates(std::int32_t anchor, const SearchWindow& window, std::uint32_t unused) const {
        const ClassTables& t = TablesAt(anchor);
        std::uint64_t fitting = t.PiecesLow[unused & 63] | t.PiecesHigh[(unused >> 6) & 63];
        for (int c = 0; c < t.ChunkCount; ++c) {
            const FitChunk& chunk = t.Chunks[static_cast<std::size_t>(c)];
            const std::uint64_t key = (Bits<Words>(window, chunk.First) & ((1u << chunk.Length) - 1)) |
                                      (Bits<Words>(window, chunk.SecondFirst) & ((1u << chunk.SecondLength) - 1))
                                          << chunk.Length;
            fitting &= chunk.Fitting[static_cast<std::size_t>(key)];
        }
        return fitting;
    }

    // Up to 64 bits of the window from bit first on, as the low bits of a word.
    template <int Words>
    static std::uint64_t Bits(const SearchWindow& window, int first) {
        if constexpr (Words == 1) {
            return window[0] >> first;
        } else {
            const auto word = static_cast<std::size_t>(first >> 6);
            const int shift = first & 63;
            const std::uint64_t next = word + 1 < Words ? window[word + 1] : 0;
            return window[word] >> shift | (next << 1) << (63 - shift);  // no shift by 64
        }
    }
};

}  // namespace tessalune
