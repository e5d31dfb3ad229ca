#include "search/exact_cover/kind_coverings.h"

#include "catalogue/board_shape.h"
#include "search/exact_cover/cover_observers.h"
#include "search/exact_cover/dancing_links.h"
#include "search/exact_cover/kind_symmetries.h"
#include "search/progress.h"

namespace tessalune {

std::int64_t CountKindCoverings(const BoardDefinition& board, ProgressGauge* gauge) {
    if (UncoverableKindPart(board) != 0) return 0;
    // One placement of each set that the board's symmetries map onto one
    // another, counted for the set.
    const WeightedOptions cut = CutBySymmetries(board, PlacementOptionsOf(board));
    DancingLinks links(cut.Options);
    WeightedCount count(cut.Options, cut.Weight);
    links.Search(ChoiceRule::FewestOptions, count, gauge);
    return count.Coverings();
}

std::int64_t CountDistinctKindCoverings(const BoardDefinition& board, ProgressGauge* gauge) {
    if (UncoverableKindPart(board) != 0) return 0;
    const PlacementOptions options = PlacementOptionsOf(board);
    LeastImageOfKinds leastImage(board, options);
    DancingLinks links(options);
    std::int64_t distinct = 0;
    CoveringVisitor visitor(options, [&](std::span<const std::int32_t> covering) {
        if (leastImage.IsLeast(covering)) ++distinct;
        return true;
    });
    links.Search(ChoiceRule::FewestOptions, visitor, gauge);
    return distinct;
}

std::int64_t ForEachKindCovering(
    const BoardDefinition& board,
    const std::function<bool(const PlacementOptions&, std::span<const std::int32_t>)>& found, ProgressGauge* gauge) {
    if (UncoverableKindPart(board) != 0) {
        if (gauge != nullptr) gauge->Set(1.0);
        return 0;
    }
    const PlacementOptions options = PlacementOptionsOf(board);
    DancingLinks links(options);
    CoveringVisitor visitor(options, [&](std::span<const std::int32_t> covering) { return found(options, covering); });
    links.Search(ChoiceRule::FirstCell, visitor, gauge);
    return visitor.Found();
}

std::string KindCoveringText(const BoardDefinition& board, const PlacementOptions& options,
                             std::span<const std::int32_t> covering) {
    std::string text;
    for (const std::int32_t o : covering) {
        const PlacementOption& option = options.Options[static_cast<std::size_t>(o)];
        if (!text.empty()) text += ' ';
        text += options.Kinds[static_cast<std::size_t>(option.Kind)].Name + ':';
        bool first = true;
        for (const std::int32_t cell : options.CellsOf(option)) {
            const GridPosition& p = board.Cells[static_cast<std::size_t>(cell)];
            if (!first) text += ',';
            first = false;
            text += std::to_string(p.Line + board.DrawingLine) + '.' + std::to_string(p.X + board.DrawingColumn);
        }
    }
    return text;
}

int UncoverableKindPart(const BoardDefinition& board) {
    // The sums of piece sizes that some choice of the pieces makes.
    std::vector<bool> makes(board.Cells.size() + 1, false);
    makes[0] = true;
    for (const PieceKind& kind : KindsOf(board))
        for (int copy = 0; copy < kind.Copies; ++copy)
            for (std::size_t sum = makes.size(); sum-- > kind.Form.size();)
                if (makes[sum - kind.Form.size()]) makes[sum] = true;
    for (const int size : PartSizes(board.Cells))
        if (!makes[static_cast<std::size_t>(size)]) return size;
    return 0;
}

}  // namespace tessalune
