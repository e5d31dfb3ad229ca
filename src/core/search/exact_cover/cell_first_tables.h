#pragma once

// The tables of the search that always covers the first free cell
// (cell_first_search.h), built from a board's placement options. Its words:
// - a cell's number is its index in search order; the board is a row of
//   bits, one a cell, set where the cell is covered;
// - the anchor of a level is its first free cell: every option that can
//   cover it starts there, the cells before it being covered;
// - the window of a level is the board's bits from its anchor on, Words
//   words, long enough to hold every cell of an option on that anchor;
// - a group is the options of one kind on one anchor, in orientation order
//   (and taking as many copies of the kind);
//   an anchor's groups come in kind order, so that the options are tried
//   in board order; a group's options fit one word of bits.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "catalogue/grid_position.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune {

struct OptionGroup {
    std::int32_t Kind = 0;
    std::int32_t First = 0;  // its options, by index into the options
    std::int32_t End = 0;
};

class CellFirstTables {
public:
    // The options of a board with these cells (in search order).
    CellFirstTables(const PlacementOptions& options, const std::vector<GridPosition>& cells);

    // The most options of a group: a level judges them as one word of bits.
    static constexpr std::int32_t MostGroupOptions = 64;

    int CellCount = 0;
    // Bit CellCount stays free, so that the search for the first free cell
    // stops there; NoCell, beyond it, stays covered and stands for the
    // neighbour a cell on the board's edge lacks.
    std::int32_t NoCell = 0;
    int Words = 1;       // of a window
    int BoardWords = 0;  // of the board's bits, with room for a window read at any anchor

    // The smallest and the largest piece, and the region sizes up to
    // RegionLimit that some choice of the pieces covers exactly.
    int SmallestPiece = 0;
    int LargestPiece = 0;
    int RegionLimit = 0;
    std::vector<bool> Covers;
    // Whether a cell lies in a region of more than RegionLimit cells when
    // every cell from it on is free: a free region that reaches a cell past
    // the last one covered, where this holds, is large enough.
    std::vector<bool> LargeFrom;
    // The last anchor of each kind's options, and the kinds in the order of
    // their last anchors: a state whose anchor lies past the last one of a
    // kind with copies left holds no covering. (A count cut by the board's
    // symmetries keeps of one kind only the options on the earlier anchors.)
    std::vector<std::int32_t> LastAnchor;
    std::vector<std::int32_t> KindsByLastAnchor;

    std::span<const std::uint64_t> Mask(std::int32_t option) const {
        return {masks_.data() + static_cast<std::size_t>(option) * static_cast<std::size_t>(Words),
                static_cast<std::size_t>(Words)};
    }
    // The cells that an option walls in with the cells before its anchor
    // and the board's edges, where they are fewer than the smallest piece
    // and lie in the window, as bits from its anchor on: the option fits
    // only where they are covered, since a free one among them lies in a
    // region too small for any piece.
    std::span<const std::uint64_t> Pocket(std::int32_t option) const {
        return {pockets_.data() + static_cast<std::size_t>(option) * static_cast<std::size_t>(Words),
                static_cast<std::size_t>(Words)};
    }
    // The copies of its kind that each option of the group takes.
    std::int32_t CopiesOf(const OptionGroup& group) const {
        return groupCopies_[static_cast<std::size_t>(&group - groups_.data())];
    }
    std::span<const OptionGroup> GroupsAt(std::int32_t anchor) const {
        const auto at = static_cast<std::size_t>(anchor);
        return {groups_.data() + groupsFrom_[at], groups_.data() + groupsFrom_[at + 1]};
    }
    // The cells beside an option's cells, after its anchor and not its own,
    // in search order: where a free region it walls in begins. Kept in 16
    // bits a cell: a board has at most MaxBoardCells.
    std::span<const std::uint16_t> Border(std::int32_t option) const {
        const auto at = static_cast<std::size_t>(option);
        return {border_.data() + borderFrom_[at], border_.data() + borderFrom_[at + 1]};
    }
    const std::array<std::int32_t, 3>& Neighbours(std::int32_t cell) const {
        return neighbours_[static_cast<std::size_t>(cell)];
    }

private:
    void FindNeighbours(const std::vector<GridPosition>& cells);
    void SizeWindow(const PlacementOptions& options);
    void MakeMasks(const PlacementOptions& options);
    void GroupOptions(const PlacementOptions& options);
    void FindBorders(const PlacementOptions& options);
    void FindCoveredSizes(const PlacementOptions& options);
    void FindLargeTails();
    void FindLastAnchors(const PlacementOptions& options);
    void FindPockets(const PlacementOptions& options);

    std::vector<std::uint64_t> masks_;
    std::vector<std::uint64_t> pockets_;
    std::vector<std::int32_t> groupsFrom_;  // by anchor, one past the last too
    std::vector<OptionGroup> groups_;
    std::vector<std::int32_t> groupCopies_;  // by group
    std::vector<std::int32_t> borderFrom_;  // by option, one past the last too
    std::vector<std::uint16_t> border_;
    std::vector<std::array<std::int32_t, 3>> neighbours_;  // by cell
};

}  // namespace tessalune
