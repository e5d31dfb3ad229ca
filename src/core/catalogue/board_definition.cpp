/*
 * Converts boards between the built-in pattern, the contents of a board file and BoardDefinition,
 * and derives what a search needs from them: kinds, orientation counts and the cells left to
 * cover. Both ways in put the cells in search order and set the offset from cells to drawing;
 * DrawingOf and BoardFileOf add that offset again to get back to places in the drawing. A
 * version-2 board of plain hexiamonds can be turned into a version-1 board, which decides how it
 * is searched.
 */
#include "catalogue/board_definition.h"

#include <algorithm>
#include <stdexcept>

#include "catalogue/board_shape.h"
#include "catalogue/grid.h"
#include "catalogue/orbit_reduction.h"

namespace tessalune {

namespace {

void SortInSearchOrder(std::vector<GridPosition>& cells) {
    std::sort(cells.begin(), cells.end(), SearchOrderLess);
}

}  // namespace

BoardDefinition BoardFromPattern(std::string name, int width, int syms, const std::string& pattern) {
    BoardDefinition board;
    board.Name = std::move(name);
    board.Width = width;
    board.Syms = syms;
    board.Pattern = pattern;
    int k = 0;  // the cell number of c
    for (const char c : pattern) {
        ++k;
        if (c != 'X') continue;
        // Tested for cells alone: a pattern may run on past LastGridCell with characters other
        // than X.
        if (k > LastGridCell)
            throw std::length_error("the board's pattern has cells beyond cell " + std::to_string(LastGridCell));
        board.Cells.push_back(PositionOfCell(k));
    }
    SortInSearchOrder(board.Cells);
    // In the drawing, the strips start at line 0 and the leftmost triangle
    // at column 0 or 1.
    if (!board.Cells.empty()) {
        int left = board.Cells.front().X;
        for (const GridPosition& c : board.Cells) left = std::min(left, c.X);
        // Adding 1 for an odd left keeps the offset even, so no triangle turns over: left = -3
        // gives 4 and puts the leftmost cell in column 1, left = -4 gives 4 and column 0.
        board.DrawingColumn = -left + ((left & 1) != 0 ? 1 : 0);
    }
    return board;
}

BoardDefinition BoardFromFile(const BoardFileContents& contents) {
    BoardDefinition board;
    board.Name = contents.Name;
    board.Version = contents.Version;
    board.Pieces = contents.Pieces;
    board.Kinds = contents.Kinds;
    board.Mirror = contents.Mirror;
    board.Syms = contents.Syms.value_or(0);
    int first = -1;
    for (int line = 0; const std::string& row : contents.Drawing) {
        for (int column = 0; const char c : row) {
            if (c == 'X') {
                if (first < 0) first = line;
                // Moving a triangle one strip up and half a side to the right
                // keeps its kind: the strips start at line 0.
                board.Cells.push_back({line - first, column + first});
            }
            ++column;
        }
        ++line;
    }
    board.DrawingLine = std::max(first, 0);
    board.DrawingColumn = -board.DrawingLine;
    SortInSearchOrder(board.Cells);
    for (PlacedPiece piece : contents.Placed) {
        for (GridPosition& cell : piece.Cells) cell = {cell.Line - board.DrawingLine, cell.X + board.DrawingLine};
        SortInSearchOrder(piece.Cells);
        board.Placed.push_back(std::move(piece));
    }
    return board;
}

std::vector<std::string> DrawingOf(const BoardDefinition& board) {
    std::vector<GridPosition> drawn;
    for (const GridPosition& c : board.Cells) drawn.push_back({c.Line + board.DrawingLine, c.X + board.DrawingColumn});
    return ShapeDrawing(drawn);
}

BoardFileContents BoardFileOf(const BoardDefinition& board) {
    BoardFileContents contents;
    contents.Name = board.Name;
    contents.Version = board.Version;
    contents.Pieces = board.Pieces;
    contents.Kinds = board.Kinds;
    contents.Mirror = board.Mirror;
    // A built-in board's syms that leaves coverings out on its shape (as two
    // of them do) is not written: a board file may not hold it.
    if (board.Syms != 0 && board.Syms >= LeastLosslessSyms(Symmetries(board.Cells))) contents.Syms = board.Syms;
    contents.Drawing = DrawingOf(board);
    for (PlacedPiece piece : board.Placed) {
        for (GridPosition& cell : piece.Cells) cell = {cell.Line + board.DrawingLine, cell.X + board.DrawingColumn};
        SortInSearchOrder(piece.Cells);
        contents.Placed.push_back(std::move(piece));
    }
    return contents;
}

OrientationCounts SearchedOrientations(const BoardDefinition& board) {
    OrientationCounts counts = Pieces().OrientCount;
    if (board.Syms != 0) counts[SymmetryPiece] = board.Syms;
    return counts;
}

int CellCount(const BoardDefinition& board) { return static_cast<int>(board.Cells.size()); }

bool CoversWithEveryPiece(const BoardDefinition& board) {
    return CellCount(board) == PieceCells * PieceCountOf(board.Pieces);
}

std::optional<BoardDefinition> AsHexiamondBoard(const BoardDefinition& board) {
    if (!HasPieceKinds(board) || !board.Mirror || !board.Placed.empty()) return std::nullopt;
    const std::vector<PieceKind> hexiamonds = HexiamondKinds();
    PieceSet pieces = 0;
    for (const PieceKind& kind : board.Kinds) {
        // A PieceSet has one bit a piece, with no room for copies or for a side.
        if (kind.Copies != 1 || kind.OneSided) return std::nullopt;
        // Both forms are made canonical in the same way, so it does not matter how the board's
        // piece was turned when it was drawn.
        const Shape form = CanonicalShape(kind.Form, true);
        const auto same = std::find_if(hexiamonds.begin(), hexiamonds.end(),
                                       [&](const PieceKind& h) { return CanonicalShape(h.Form, true) == form; });
        if (same == hexiamonds.end()) return std::nullopt;
        // The bit is the place in HexiamondKinds, while KindsOf finds it by the letter, so that
        // list has to run in letter order from A.
        pieces |= 1u << (same - hexiamonds.begin());
    }
    BoardDefinition classic = board;
    classic.Version = 1;
    classic.Kinds.clear();
    classic.Pieces = pieces;
    classic.Syms = 0;
    return classic;
}

// Pieces placed in advance make even a plain hexiamond board count as piece kinds, because
// AsHexiamondBoard then gives none.
bool SearchedAsPieceKinds(const BoardDefinition& board) { return HasPieceKinds(board) && !AsHexiamondBoard(board); }

std::vector<PieceKind> KindsOf(const BoardDefinition& board) {
    if (HasPieceKinds(board)) return board.Kinds;
    std::vector<PieceKind> kinds;
    for (const PieceKind& kind : HexiamondKinds())
        if ((board.Pieces >> (kind.Name[0] - 'A') & 1) != 0) kinds.push_back(kind);
    return kinds;
}

std::vector<PieceKind> KindsLeft(const BoardDefinition& board) {
    std::vector<PieceKind> kinds = KindsOf(board);
    // Kind is an index into the list, so a kind with no copies left stays in it and keeps the
    // others in place.
    for (const PlacedPiece& piece : board.Placed) --kinds[static_cast<std::size_t>(piece.Kind)].Copies;
    return kinds;
}

bool IsPlacedCell(const BoardDefinition& board, const GridPosition& cell) {
    return std::any_of(board.Placed.begin(), board.Placed.end(), [&](const PlacedPiece& piece) {
        return std::find(piece.Cells.begin(), piece.Cells.end(), cell) != piece.Cells.end();
    });
}

std::vector<GridPosition> CellsLeft(const BoardDefinition& board) {
    std::vector<GridPosition> cells = board.Cells;
    // Erasing keeps the order of the rest, so the result is still in search order.
    std::erase_if(cells, [&](const GridPosition& c) { return IsPlacedCell(board, c); });
    return cells;
}

}  // namespace tessalune
