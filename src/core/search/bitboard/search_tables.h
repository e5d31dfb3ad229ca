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
#include <cstddef>
#include <cstdint>
#include <vector>

#include "catalogue/grid_position.h"
#include "catalogue/index_at.h"
#include "catalogue/pieces.h"
#include "search/bitboard/cell_set.h"

namespace tessalune {

// The window is one to three words long, as the board's rows need.
constexpr int MaxWindowWords = 3;
using SearchWindow = std::array<std::uint64_t, MaxWindowWords>;

// One orientation of one piece, anchored on a cell of a class. 128 bytes, so
// that the search finds a placement by a shift rather than a multiplication.
struct alignas(128) CandidatePlacement {
    SearchWindow Cells{};    // bit j set for the number anchor + j of each of its cells
    std::uint32_t Keep = 0;  // the unused-piece mask with this piece taken out
    // The cells whose neighbour across edge e (0 to 2) it covers, WindowWords
    // words each: what it takes from the free neighbours (dead_regions.h).
    std::array<std::uint64_t, 3 * MaxWindowWords> Closes{};
    std::int32_t Piece = 0;
    std::int32_t Orient = 0;
    std::array<std::int16_t, PieceCells> Offsets{};  // its numbers less the anchor's, 0 first
};
static_assert(sizeof(CandidatePlacement) == 128);

// The numbers of one or two rows of the window, counted from the anchor,
// that placements use, read as the key into a table of the placements that
// fit each way of covering them: the window's bits from From on, masked, are
// multiplied by Spread, whose two terms move the stretches side by side into
// the top bits of the product (the second stretch in the key's low bits).
// The tables pair only stretches whose moved copies cannot overlap, so the
// product has no carries.
struct ChunkKey {
    static constexpr int MaxLength = 9;
    static constexpr int Shift = 64 - MaxLength;  // where the key starts in the product
    std::int32_t From = 0;
    std::uint64_t Mask = 0;
    std::uint64_t Spread = 0;
};
using FitTable = std::array<std::uint64_t, 1 << ChunkKey::MaxLength>;

// The placements on anchors of one class, in the order the pass loop tries
// them (piece by number, orientations in table order), as bits over that list.
struct ClassTables {
    static constexpr int MaxPlacements = 64;
    static constexpr int MaxChunks = 6;  // a piece spans at most three strips
    // Classes with fewer chunks get ones that read nothing and rule out
    // nothing, so that the first lookups need no loop.
    static constexpr int MinChunks = 3;

    std::array<CandidatePlacement, MaxPlacements> Placements{};
    int Count = 0;
    // Placements of the unused pieces: PiecesLow by the mask's bits for pieces
    // 1 to 6, PiecesHigh by those for pieces 7 to 12.
    std::array<std::uint64_t, 64> PiecesLow{};
    std::array<std::uint64_t, 64> PiecesHigh{};
    // The keys side by side, so that a lookup reads them from one place.
    std::array<ChunkKey, MaxChunks> Keys{};
    std::array<FitTable, MaxChunks> Fitting{};
    int ChunkCount = 0;
};

// Cells whose three edge neighbours (across the horizontal edge, left,
// right) lie at the same numbers from theirs: one or two classes. The groups
// follow the classes' order, so those of down triangles come first.
struct NeighbourGroup {
    std::array<std::int32_t, 3> Offsets{};
};

class SearchTables {
public:
    SearchTables() = default;
    // The tables point into themselves (ClassAt), so they stay where they
    // were built.
    SearchTables(const SearchTables&) = delete;
    SearchTables& operator=(const SearchTables&) = delete;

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
    // The groups of cells by their neighbours.
    std::array<NeighbourGroup, 4> Groups{};
    int GroupCount = 0;
    // For every number, the board cells of each group in the window from
    // that number whose neighbour across each edge lies in the window too,
    // WindowWords words each, by group, then edge.
    std::vector<std::uint64_t> EdgeCellWords;
    // The window's numbers whose neighbours all lie in it.
    SearchWindow Inside{};
    // The tables of each number's class (any class's for numbers that are
    // no cells): a pointer rather than the class's number, which would take
    // a multiplication where every step of the search waits for it.
    std::vector<const ClassTables*> ClassAt;
    std::vector<std::int16_t> IndexOf;  // the board cell of each number in search order; -1 none

    const ClassTables& TablesAt(std::int32_t number) const { return *ClassAt[At(number)]; }
    const CandidatePlacement& Placement(std::int32_t anchor, int via) const {
        return TablesAt(anchor).Placements[At(via)];
    }
    // The board cells of a placement, by their index in search order.
    CellSet PlacementCells(std::int32_t anchor, int via) const;
    int CellIndex(std::int32_t number) const { return IndexOf[At(number)]; }

    // The words of EdgeCellWords for the window from a number: group g's
    // cells whose neighbour across edge e lies in the window start at
    // (3 g + e) WindowWords.
    const std::uint64_t* EdgeCellsAt(std::int32_t number) const {
        return EdgeCellWords.data() + At(number) * At(12 * WindowWords);
    }

    // The placements on an anchor of the class that fit the window and use a
    // piece of the unused mask, as bits over the class's placements.
    template <int Words>
    static std::uint64_t Candidates(const ClassTables& t, const SearchWindow& window, std::uint32_t unused) {
        const auto fits = [&](int c) {
            return t.Fitting[At(c)][Key<Words>(t.Keys[At(c)], window)];
        };
        std::uint64_t fitting = (t.PiecesLow[unused & 63] | t.PiecesHigh[(unused >> 6) & 63]) & fits(0) & fits(1) & fits(2);
        for (int c = ClassTables::MinChunks; c < t.ChunkCount; ++c) fitting &= fits(c);
        return fitting;
    }

    // The window's bits that a chunk reads, as its key.
    template <int Words>
    static std::size_t Key(const ChunkKey& chunk, const SearchWindow& window) {
        return static_cast<std::size_t>(((Bits<Words>(window, chunk.From) & chunk.Mask) * chunk.Spread) >> ChunkKey::Shift);
    }

    // Up to 64 bits of the window from bit first on, as the low bits of a word.
    template <int Words>
    static std::uint64_t Bits(const SearchWindow& window, int first) {
        if constexpr (Words == 1) {
            return window[0] >> first;
        } else {
            const std::size_t word = At(first >> 6);
            const int shift = first & 63;
            const std::uint64_t next = word + 1 < Words ? window[word + 1] : 0;
            return window[word] >> shift | (next << 1) << (63 - shift);  // no shift by 64
        }
    }
};

}  // namespace tessalune
