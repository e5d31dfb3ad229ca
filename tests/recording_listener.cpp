/*
 * Writes a search state as text by putting piece letters over the board's own pattern or drawing,
 * which leaves free cells as they stand there.
 */
#include "recording_listener.h"

namespace tessalune::testing {

std::string CellsText(const BoardDefinition& board, const SearchState& state) {
    if (board.Pattern.empty()) {  // a board from a file: its drawing, lines joined by "/"
        std::vector<std::string> lines = DrawingOf(board);
        for (std::size_t i = 0; i < board.Cells.size(); ++i) {
            const std::int32_t value = state.Cells[i];
            if (value < 1 || value > PieceCount) continue;
            // Line and X are positions on the board; DrawingLine and DrawingColumn move them to
            // their place in the drawing.
            lines[static_cast<std::size_t>(board.Cells[i].Line + board.DrawingLine)]
                 [static_cast<std::size_t>(board.Cells[i].X + board.DrawingColumn)] = PieceLetter(value);
        }
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "/") + lines[i];
        return text;
    }
    std::string text = board.Pattern;
    for (std::size_t i = 0; i < board.Cells.size(); ++i) {
        const int k = CellOfPosition(board.Cells[i]);
        const std::int32_t value = state.Cells[i];
        // Cell 1 is the pattern's first character, hence k - 1; at() throws for a cell outside the
        // pattern.
        if (value >= 1 && value <= PieceCount) text.at(static_cast<std::size_t>(k - 1)) = PieceLetter(value);
    }
    return text;
}

}  // namespace tessalune::testing
