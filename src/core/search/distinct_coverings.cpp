#include "search/distinct_coverings.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue/board_shape.h"
#include "catalogue/index_at.h"
#include "catalogue/orientation_cells.h"
#include "search/bitboard/board_search.h"
#include "search/exact_cover/kind_coverings.h"
#include "search/exact_cover/kind_symmetries.h"

namespace tessalune {

std::int64_t ForEachDistinctCovering(const BoardDefinition& board,
                                     const std::function<bool(const BoardDefinition&, const Covering&)>& found,
                                     ProgressGauge* gauge) {
    BoardDefinition every = board;
    every.Syms = 0;
    const std::vector<BoardSymmetry> symmetries = Symmetries(every.Cells);
    std::map<std::pair<int, int>, std::size_t> indexOf;
    for (std::size_t i = 0; i < every.Cells.size(); ++i) indexOf.emplace(std::pair(every.Cells[i].Line, every.Cells[i].X), i);
    std::vector<std::int8_t> pieces(every.Cells.size()), image(every.Cells.size());
    std::int64_t passed = 0;
    const auto distinct = [&](const Covering& covering) {
        std::fill(pieces.begin(), pieces.end(), 0);
        for (int p = 0; p < covering.Count; ++p) {
            const Placement& placement = covering.Placements[At(p)];
            for (const GridPosition& cell :
                 OrientationCells(placement.Piece, placement.Orient, every.Cells[At(placement.Anchor)]))
                pieces[indexOf.at({cell.Line, cell.X})] = static_cast<std::int8_t>(placement.Piece);
        }
        for (const BoardSymmetry& symmetry : symmetries) {
            for (std::size_t i = 0; i < pieces.size(); ++i) image[At(symmetry.Image[i])] = pieces[i];
            if (std::lexicographical_compare(image.begin(), image.end(), pieces.begin(), pieces.end()))
                return true;  // another of the set comes first
        }
        ++passed;
        return found(every, covering);
    };
    SearchBoardHere(every, distinct, gauge);
    return passed;
}

std::int64_t ForEachDistinctKindCovering(
    const BoardDefinition& board,
    const std::function<bool(const PlacementOptions&, std::span<const std::int32_t>)>& found, ProgressGauge* gauge) {
    std::optional<LeastImageOfKinds> leastImage;
    std::int64_t passed = 0;
    ForEachKindCovering(
        board,
        [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
            // The options first exist inside the search, so the symmetry data is built at the
            // first covering and reused for later ones.
            if (!leastImage) leastImage.emplace(board, options);
            if (!leastImage->IsLeast(covering)) return true;
            ++passed;
            return found(options, covering);
        },
        gauge);
    return passed;
}

std::int64_t ForEachDistinctListedCovering(const BoardDefinition& board, const CoveringCalls& calls,
                                           ProgressGauge* gauge) {
    if (SearchedAsPieceKinds(board)) return ForEachDistinctKindCovering(board, calls.Kinds, gauge);
    // A board with no hexiamond conversion is searched as it stands.
    return ForEachDistinctCovering(AsHexiamondBoard(board).value_or(board), calls.Hexiamonds, gauge);
}

}  // namespace tessalune
