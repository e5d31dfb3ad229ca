#include "recording_listener.h"

namespace tessalune::testing {

std::string CellsText(const BoardDefinition& board, const SearchState& state) {
    std::string text = board.Pattern;
    for (std::size_t i = 0; i < board.Cells.size(); ++i) {
        const int k = CellOfPosition(board.Cells[i]);
        const std::int32_t value = state.Cells[i];
        if (value >= 1 && value <= PieceCount) text.at(static_cast<std::size_t>(k - 1)) = PieceLetter(value);
    }
    return text;
}

}  // namespace tessalune::testing
