#include "recording_listener.h"

namespace tessalune::testing {

std::string CellsText(const BoardDefinition& board, const SearchState& state) {
    std::string text = board.Pattern;
    for (int p = 1; p <= static_cast<int>(text.size()); ++p) {
        char& ch = text[static_cast<std::size_t>(p - 1)];
        if (ch != 'X') continue;
        const std::int32_t value = state.CellValue(p);
        if (value >= 1 && value <= PieceCount) ch = PieceLetter(value);
    }
    return text;
}

}  // namespace tessalune::testing
