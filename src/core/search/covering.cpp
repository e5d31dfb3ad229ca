#include "search/covering.h"

#include "catalogue/index_at.h"
#include "catalogue/orientation_cells.h"

namespace tessalune {

namespace {

// The letter on each of the board's cells, "X" where none.
template <class Write>
void ForEachCoveredCell(const BoardDefinition& board, const Covering& covering, Write write) {
    for (int i = 0; i < covering.Count; ++i) {
        const Placement& p = covering.Placements[At(i)];
        if (p.Anchor < 0 || p.Anchor >= CellCount(board)) continue;
        for (const GridPosition& cell : OrientationCells(p.Piece, p.Orient, board.Cells[At(p.Anchor)]))
            write(cell, PieceLetter(p.Piece));
    }
}

}  // namespace

std::vector<std::string> CoveringDrawing(const BoardDefinition& board, const Covering& covering) {
    std::vector<std::string> lines = DrawingOf(board);
    ForEachCoveredCell(board, covering, [&](const GridPosition& cell, char letter) {
        const std::size_t line = At(cell.Line + board.DrawingLine);
        const std::size_t column = At(cell.X + board.DrawingColumn);
        if (line < lines.size() && column < lines[line].size() && lines[line][column] == 'X')
            lines[line][column] = letter;
    });
    return lines;
}

std::string CoveringText(const BoardDefinition& board, const Covering& covering) {
    if (board.Pattern.empty()) {
        const std::vector<std::string> lines = CoveringDrawing(board, covering);
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "/") + lines[i];
        return text;
    }
    std::string text = board.Pattern;
    ForEachCoveredCell(board, covering, [&](const GridPosition& cell, char letter) {
        const int k = CellOfPosition(cell);
        if (k < 1 || k > static_cast<int>(text.size())) return;
        char& at = text[At(k - 1)];
        if (at == 'X') at = letter;
    });
    return text;
}

std::string ListedLine(std::int64_t listed) {
    return std::to_string(listed) + (listed == 1 ? " covering listed" : " coverings listed");
}

}  // namespace tessalune
