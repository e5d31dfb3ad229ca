/*
 * Renumbers a board's placement options for the board turned, without searching for placements
 * again. One helper maps each kind's orientation indices to those after the turn; the main
 * function maps cell indices, finds each option's new anchor, sorts option indices into the new
 * order, and then writes the options and their cells in that order. The sorted indices are
 * returned as Source, so the options at one position in Source and in the turned list are the same
 * placement.
 */
#include "search/exact_cover/turned_options.h"

#include <algorithm>

#include "catalogue/board_transform.h"
#include "catalogue/polyiamonds.h"

namespace tessalune {

namespace {

// For each kind, the orientation that each of its orientations turns into.
std::vector<std::vector<std::int32_t>> TurnedOrientations(const BoardDefinition& board,
                                                          const std::vector<PieceKind>& kinds, int turns) {
    // Orientation indices in the options refer to the list built with this flag, so it has to
    // agree with the one the options were made with.
    const bool mirror = !HasPieceKinds(board) || board.Mirror;
    std::vector<std::vector<std::int32_t>> turned;
    for (const PieceKind& kind : kinds) {
        const std::vector<Shape> orientations = KindOrientations(kind, mirror);
        std::vector<std::int32_t>& images = turned.emplace_back();
        for (const Shape& shape : orientations) {
            Shape image;
            for (const GridPosition& cell : shape) image.push_back(Transformed(cell, turns, false));
            // Turning moves the shape off its normal position and may reorder its cells, so it is
            // normalized before it is compared with the list.
            const auto at = std::find(orientations.begin(), orientations.end(), NormalizedShape(image));
            images.push_back(static_cast<std::int32_t>(at - orientations.begin()));
        }
    }
    return turned;
}

}  // namespace

TurnedOptions TurnOptions(const BoardDefinition& board, const PlacementOptions& options, int turns) {
    TurnedOptions turned;
    turned.Cells = turns == 0 ? board.Cells : TransformedCells(board.Cells, {turns, false});
    const std::vector<int> image = TransformedIndices(board.Cells, {turns, false});
    const std::vector<std::vector<std::int32_t>> orientationImage = TurnedOrientations(board, options.Kinds, turns);
    turned.Options.Kinds = options.Kinds;
    turned.Options.CellCount = options.CellCount;
    const std::size_t count = options.Options.size();
    const auto newCell = [&](std::int32_t cell) { return image[static_cast<std::size_t>(cell)]; };
    // Each option's anchor there: its least cell renumbered.
    std::vector<std::int32_t> anchor(count);
    for (std::size_t o = 0; o < count; ++o) {
        // CellCount is one above the largest index, so the first cell looked at replaces it.
        std::int32_t least = options.CellCount;
        for (const std::int32_t cell : options.CellsOf(options.Options[o])) least = std::min(least, newCell(cell));
        anchor[o] = least;
    }
    const auto orientation = [&](std::int32_t o) {
        const PlacementOption& option = options.Options[static_cast<std::size_t>(o)];
        return orientationImage[static_cast<std::size_t>(option.Kind)][static_cast<std::size_t>(option.Orientation)];
    };
    // Ordered by anchor, kind and orientation: a counting sort by anchor
    // and kind, then each such run (one orientation on one anchor at most
    // once) sorted by orientation.
    const std::size_t kinds = options.Kinds.size();
    // One number for anchor and kind, anchor first: with 3 kinds, anchor 2 and kind 1 give 2 * 3 +
    // 1 = 7.
    const auto key = [&](std::size_t o) {
        return static_cast<std::size_t>(anchor[o]) * kinds + static_cast<std::size_t>(options.Options[o].Kind);
    };
    // Counts go one place up, so that the sums give where each run starts: runs of 2, 0 and 3
    // options give 0, 2, 2, 5. Placing the options moves these to 2, 2, 5, 5, the ends of the
    // runs; an empty run sorts nothing.
    std::vector<std::int32_t> start(static_cast<std::size_t>(options.CellCount) * kinds + 1, 0);
    for (std::size_t o = 0; o < count; ++o) ++start[key(o) + 1];
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    turned.Source.resize(count);
    for (std::size_t o = 0; o < count; ++o) turned.Source[static_cast<std::size_t>(start[key(o)]++)] = static_cast<std::int32_t>(o);
    auto runStart = turned.Source.begin();
    for (std::size_t k = 0; k + 1 < start.size(); ++k) {
        // start[k] is now where run k ends
        const auto runEnd = turned.Source.begin() + start[k];
        std::sort(runStart, runEnd, [&](std::int32_t a, std::int32_t b) { return orientation(a) < orientation(b); });
        runStart = runEnd;
    }
    turned.Options.Options.resize(count);
    turned.Options.Cells.resize(options.Cells.size());
    std::int32_t* cells = turned.Options.Cells.data();
    std::int32_t first = 0;
    for (std::size_t o = 0; o < count; ++o) {
        const std::int32_t source = turned.Source[o];
        PlacementOption& option = turned.Options.Options[o];
        // The copy still has the source's FirstCell, which CellsOf needs to read the old cells
        // below; FirstCell may only be overwritten after that.
        option = options.Options[static_cast<std::size_t>(source)];
        std::int32_t* at = cells + first;
        for (const std::int32_t cell : options.CellsOf(option)) *at++ = newCell(cell);
        // Renumbering does not keep the cells' order; sorted again, the first is the anchor.
        std::sort(cells + first, at);
        option.Anchor = anchor[static_cast<std::size_t>(source)];
        option.Orientation = orientation(source);
        option.FirstCell = first;
        first += option.Size;
    }
    return turned;
}

}  // namespace tessalune
