#include "covering_text.h"

namespace tessalune {

std::string CoveringText(const TSolver& solver) {
    std::string text = solver.CurPuzzle.Pattern;
    for (int p = 1; p <= static_cast<int>(text.size()); ++p) {
        char& ch = text[static_cast<std::size_t>(p - 1)];
        if (ch != 'X') continue;
        const std::int32_t value = solver.CellValue(p);
        if (value >= 1 && value <= PieceCount) ch = PieceLetter(value);
    }
    return text;
}

}  // namespace tessalune
