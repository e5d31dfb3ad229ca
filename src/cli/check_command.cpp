#include "check_command.h"

#include <ostream>
#include <string>
#include <vector>

#include "catalogue/board_shape.h"
#include "catalogue/pieces.h"
#include "message_text.h"

namespace tessalune::cli {

void CheckBoard(const BoardDefinition& board, std::ostream& out) {
    const std::vector<int> parts = PartSizes(board.Cells);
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
    out << "symmetries: " << Symmetries(board.Cells).size() << '\n'
        << "parts: " << parts.size() << " (" << SizesText(parts) << " cells)\n";
    if (const int part = UncoverablePart(board); part != 0)
        out << "no covering is possible: a part of " << Counted(part, "cell") << '\n';
    else
        out << "no part rules out a covering\n";
}

}  // namespace tessalune::cli
