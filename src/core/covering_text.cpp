/*
 * Reads the solver's cell values against its pattern, where cell p is character p - 1 and only 'X'
 * marks a board cell.
 */
#include "covering_text.h"

namespace tessalune {

std::string CoveringText(const TSolver& solver) {
    std::string text = solver.CurPuzzle.Pattern;
    for (int p = 1; p <= static_cast<int>(text.size()); ++p) {
        char& ch = text[static_cast<std::size_t>(p - 1)];
        if (ch != 'X') continue;
        const std::int32_t value = solver.CellValue(p);
        // A free cell or any value outside the pieces keeps its 'X'.
        if (value >= 1 && value <= PieceCount) ch = PieceLetter(value);
    }
    return text;
}

bool BoardCovered(const TSolver& solver) {
    const std::string& pattern = solver.CurPuzzle.Pattern;
    for (int p = 1; p <= static_cast<int>(pattern.size()); ++p)
        if (pattern[static_cast<std::size_t>(p - 1)] == 'X' && solver.CellValue(p) == FreeCell) return false;
    return true;
}

}  // namespace tessalune
