#include "edited_board.h"

#include <algorithm>

#include "catalogue/board_shape.h"
#include "search/coverings.h"

namespace tessalune {

namespace {

std::string Counted(long long count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void Draw(EditedBoard& board, const std::vector<std::string>& drawing) {
    for (std::size_t line = 0; line < drawing.size(); ++line)
        for (std::size_t column = 0; column < drawing[line].size(); ++column)
            if (drawing[line][column] == 'X') board.Set({static_cast<int>(line), static_cast<int>(column)}, true);
}

}  // namespace

std::vector<GridPosition> EditedBoard::Cells() const {
    std::vector<GridPosition> cells;
    for (int line = 0; line < Version1Limits.Lines; ++line)
        for (int x = 0; x < Version1Limits.Columns; ++x)
            if (cells_.test(Index({line, x}))) cells.push_back({line, x});
    return cells;
}

EditedBoard EditedBoardOf(const BoardFileContents& contents) {
    EditedBoard board;
    board.Name = contents.Name;
    board.Pieces = contents.Pieces;
    board.Syms = contents.Syms;
    Draw(board, contents.Drawing);
    return board;
}

EditedBoard EditedBoardOf(const BoardDefinition& board) { return EditedBoardOf(BoardFileOf(board)); }

BoardFileContents FileContentsOf(const EditedBoard& board) {
    BoardFileContents contents;
    contents.Name = Trimmed(board.Name);
    contents.Pieces = board.Pieces;
    contents.Syms = board.Syms;
    const std::vector<GridPosition> cells = board.Cells();
    if (cells.empty()) return contents;

    // Moving every triangle up by some lines and left by some columns keeps
    // its kind when the two numbers are both even or both odd; of the shifts
    // that do, the one that leaves the fewest empty lines and columns.
    int top = cells.front().Line, left = cells.front().X;
    for (const GridPosition& c : cells) left = std::min(left, c.X);
    int up = top, across = left;
    if ((top + left) % 2 != 0) {
        if (left > 0)
            --across;
        else
            --up;
    }
    contents.Drawing.resize(static_cast<std::size_t>(cells.back().Line - up + 1));
    for (const GridPosition& c : cells) {
        std::string& row = contents.Drawing[static_cast<std::size_t>(c.Line - up)];
        const auto column = static_cast<std::size_t>(c.X - across);
        if (row.size() <= column) row.resize(column + 1, '.');
        row[column] = 'X';
    }
    return contents;
}

std::optional<std::string> SaveProblem(const EditedBoard& board) {
    try {
        ParseBoardFile(BoardFileText(FileContentsOf(board)));
    } catch (const BoardFileError& error) {
        return error.Problem();
    }
    return std::nullopt;
}

DrawnBoard BoardAsDrawn(const EditedBoard& board) {
    BoardFileContents contents = FileContentsOf(board);
    if (contents.Name.empty()) contents.Name = "Untitled";
    try {
        return {BoardFromFile(ParseBoardFile(BoardFileText(contents))), {}};
    } catch (const BoardFileError& error) {
        return {std::nullopt, error.Problem()};
    }
}

std::string StatusText(const EditedBoard& board) {
    BoardDefinition shape;
    shape.Cells = board.Cells();
    const int cells = static_cast<int>(shape.Cells.size());
    const int pieces = PieceCountOf(board.Pieces);
    std::string text = Counted(cells, "cell") + ", " + Counted(pieces, "piece") + (pieces == 1 ? " needs " : " need ") +
                       std::to_string(pieces * PieceCells);
    if (cells == 0) return text;

    const std::vector<int> parts = PartSizes(shape.Cells);
    text += "; " + Counted(static_cast<long long>(parts.size()), "part") + ": " + SizesText(parts) +
            (parts.size() == 1 && parts[0] == 1 ? " cell" : " cells");
    text += "; symmetries: " + std::to_string(Symmetries(shape.Cells).size());
    if (const int part = UncoverablePart(shape); part != 0)
        text += "; no covering is possible: a part of " + Counted(part, "cell");
    if (cells > Version1Limits.Cells) text += "; more cells than a board file holds (" + std::to_string(Version1Limits.Cells) + ")";
    return text;
}

}  // namespace tessalune
