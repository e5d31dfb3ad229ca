#include "search/exact_cover/options_traced_back.h"

#include <algorithm>
#include <stdexcept>

#include "catalogue/board_transform.h"
#include "catalogue/index_at.h"

namespace tessalune {

OptionsTracedBack::OptionsTracedBack(const BoardDefinition& board, const PlacementOptions& boardOptions, int turns,
                                     const PlacementOptions& turnedOptions)
    : board_(boardOptions), turned_(turnedOptions), traced_(turnedOptions.Options.size(), -1) {
    const std::vector<int> image = TransformedIndices(board.Cells, {turns, false});
    cellBack_.resize(image.size());
    for (std::size_t cell = 0; cell < image.size(); ++cell)
        cellBack_[At(image[cell])] = static_cast<std::int32_t>(cell);
}

std::int32_t OptionsTracedBack::operator()(std::int32_t turnedOption) {
    std::int32_t& traced = traced_[At(turnedOption)];
    if (traced >= 0) return traced;
    const PlacementOption& option = turned_.Options[At(turnedOption)];
    cells_.clear();
    for (const std::int32_t cell : turned_.CellsOf(option)) cells_.push_back(cellBack_[At(cell)]);
    std::sort(cells_.begin(), cells_.end());
    // The board's options come by anchor, their first cell.
    const auto byAnchor = [](const PlacementOption& o, std::int32_t anchor) { return o.Anchor < anchor; };
    for (auto at = std::lower_bound(board_.Options.begin(), board_.Options.end(), cells_.front(), byAnchor);
         at != board_.Options.end() && at->Anchor == cells_.front(); ++at) {
        const auto cells = board_.CellsOf(*at);
        if (at->Kind == option.Kind && std::equal(cells.begin(), cells.end(), cells_.begin(), cells_.end())) {
            traced = static_cast<std::int32_t>(at - board_.Options.begin());
            return traced;
        }
    }
    throw std::logic_error("an option of the board turned is none of the board's");
}

}  // namespace tessalune
