#pragma once

// Precomputed data for the search of one board.
//
// The board's cells are numbered in search order (strip by strip, in each
// strip the down triangles left to right, then the up ones) and the search
// keeps the covered cells as a CellSet. A placement of a piece is anchored on
// its first cell in that order, so the search, which always fills the first
// free cell, only tries the placements anchored there. Each anchor has the
// placements of the pieces in the orientations whose anchor points the same
// way (its kind), in the order the pass loop tries them (piece by number,
// orientations in table order); the search handles them as bit sets over
// that list, and for each anchor a few tables give the ones that fit.

#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/grid_position.h"
#include "catalogue/pieces.h"
#include "search/cell_set.h"

namespace tessalune {

// One orientation of one piece, for anchors of one kind.
struct CandidatePlacement {
    std::uint32_t Keep = 0;  // the unused-piece mask with this piece taken out
    std::int32_t Piece = 0;
    std::int32_t Orient = 0;
    // The other five cells, relative to the anchor.
    std::array<GridPosition, PieceCells - 1> Others{};
};

// The placements for anchors of one kind, with the pieces' bits over them.
struct KindPlacements {
    static constexpr int MaxPlacements = 64;

    std::array<CandidatePlacement, MaxPlacements> Placements{};
    int Count = 0;
    // Placements of the unused pieces: PiecesLow by the mask's bits for pieces
    // 1 to 6, PiecesHigh by those for pieces 7 to 12.
    std::array<std::uint64_t, 64> PiecesLow{};
    std::array<std::uint64_t, 64> PiecesHigh{};
};

// A stretch of consecutive cells that placements on an anchor use, with the
// placements that fit for each way of covering it.
struct FitRun {
    std::int32_t First = 0;   // the first cell, counted from the anchor
    std::int32_t Length = 0;  // 1 to 8 cells
    std::int32_t Table = 0;   // where its 2^Length entries start in SearchTables::FitEntries
};

struct AnchorTables {
    static constexpr int MaxRuns = 12;

    int Kind = 0;              // 1 when the anchor points up
    std::uint64_t OnBoard = 0;  // the placements all of whose cells are board cells
    std::array<FitRun, MaxRuns> Runs{};
    int RunCount = 0;
    std::array<CellSet, KindPlacements::MaxPlacements> Cells{};  // of each placement on the board
};

class SearchTables {
public:
    // Builds the tables for the cells (in search order) with the given
    // pieces (bit p - 1 for piece p) and orientation counts (the search tries
    // orientations 1 to the count of each piece). Throws std::length_error
    // for more than MaxSearchCells cells.
    void Build(const std::vector<GridPosition>& cells, std::uint32_t pieces, const OrientationCounts& orientCount);

    int CellCount = 0;
    std::uint32_t Pieces = 0;  // the unused-piece mask a search starts with
    // Cells that are no board cells: every index from CellCount on.
    CellSet Outside;
    std::array<KindPlacements, 2> ByKind{};
    std::vector<AnchorTables> Anchors;
    std::vector<std::uint64_t> FitEntries;

    const CandidatePlacement& Placement(int anchor, int via) const {
        return ByKind[static_cast<std::size_t>(Anchors[static_cast<std::size_t>(anchor)].Kind)]
            .Placements[static_cast<std::size_t>(via)];
    }
    const CellSet& PlacementCells(int anchor, int via) const {
        return Anchors[static_cast<std::size_t>(anchor)].Cells[static_cast<std::size_t>(via)];
    }

    // The placements on the anchor that fit the covered cells and use a piece
    // of the unused mask, as bits over the anchor kind's placements.
    std::uint64_t Candidates(int anchor, const CellSet& covered, std::uint32_t unused) const {
        const AnchorTables& a = Anchors[static_cast<std::size_t>(anchor)];
        const KindPlacements& k = ByKind[static_cast<std::size_t>(a.Kind)];
        std::uint64_t fitting = a.OnBoard & (k.PiecesLow[unused & 63] | k.PiecesHigh[(unused >> 6) & 63]);
        // The cells placements on the anchor use mostly lie within 64 cells of it.
        const std::uint64_t near = covered.BitsFrom(anchor);
        for (int r = 0; r < a.RunCount && fitting != 0; ++r) {
            const FitRun& run = a.Runs[static_cast<std::size_t>(r)];
            const std::uint64_t bits = run.First + run.Length <= 64 ? near >> run.First : covered.BitsFrom(anchor + run.First);
            fitting &= FitEntries[static_cast<std::size_t>(run.Table) + (bits & ((1ull << run.Length) - 1))];
        }
        return fitting;
    }
};

}  // namespace tessalune
