#include "check_command.h"

#include <ostream>
#include <string>
#include <vector>

#include "catalogue/board_shape.h"
#include "catalogue/pieces.h"
#include "message_text.h"
#include "search/exact_cover/kind_symmetries.h"

namespace tessalune::cli {

namespace {

// "a = 4-1, b = one-sided 5-2": each placed piece's letter and kind.
std::string PlacedText(const BoardDefinition& board) {
    std::string text;
    for (const PlacedPiece& piece : board.Placed) {
        // Kind is an index into the board's own Kinds and must lie within it; it isn't checked
        // here.
        const PieceKind& kind = board.Kinds[static_cast<std::size_t>(piece.Kind)];
        if (!text.empty()) text.append(", ");
        text.append(1, piece.Letter).append(" = ").append(kind.OneSided ? "one-sided " : "").append(kind.Name);
    }
    return text;
}

}  // namespace

void CheckBoard(const BoardDefinition& board, std::ostream& out) {
    // With pieces placed in advance, the parts of the cells they leave.
    const std::vector<int> parts = PartSizes(CellsLeft(board));
    const bool placed = !board.Placed.empty();
    out << "name: " << board.Name << '\n' << "cells: " << CellCount(board) << '\n';
    if (HasPieceKinds(board))
        out << "pieces: " << PieceTotal(board.Kinds) << " (" << KindsText(board.Kinds) << ")\n"
            << "mirror: " << (board.Mirror ? "yes" : "no") << '\n';
    else
        out << "pieces: " << PieceLetters(board.Pieces) << '\n'
            << "syms: " << (board.Syms == 0 ? "every orientation" : std::to_string(board.Syms))
            << (board.Syms != 0 && (board.Pieces >> (SymmetryPiece - 1) & 1) == 0 ? " (no effect: piece J is not used)"
                                                                                   : "")
            << '\n';
    if (placed) out << "placed: " << board.Placed.size() << " (" << PlacedText(board) << ")\n";
    out << "symmetries: " << Symmetries(board.Cells).size();
    if (placed) out << " (keeping the placed pieces: " << KindSymmetries(board).size() << ")";
    out << '\n' << "parts: " << parts.size();
    if (parts.empty())
        out << " (no cell left to cover)\n";
    else
        out << " (" << SizesText(parts) << (parts.size() == 1 && parts.front() == 1 ? " cell" : " cells")
            << (placed ? " left to cover)\n" : ")\n");
    if (const int part = UncoverablePart(board); part != 0)
        out << "no covering is possible: a part of " << Counted(part, "cell") << '\n';
    else
        out << "no part rules out a covering\n";
}

}  // namespace tessalune::cli
