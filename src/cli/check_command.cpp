#include "check_command.h"

#include <ostream>
#include <string>
#include <vector>

#include "catalogue/board_shape.h"
#include "catalogue/pieces.h"
#include "message_text.h"
#include "search/coverings.h"

namespace tessalune::cli {

namespace {

// "24", "14 and 10", "30, 24 and 18".
std::string Sizes(const std::vector<int>& sizes) {
    std::string text;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0) text += i + 1 == sizes.size() ? " and " : ", ";
        text += std::to_string(sizes[i]);
    }
    return text;
}

}  // namespace

void CheckBoard(const BoardDefinition& board, std::ostream& out) {
    const std::vector<int> parts = PartSizes(board.Cells);
    out << "name: " << board.Name << '\n'
        << "cells: " << CellCount(board) << '\n'
        << "pieces: " << PieceLetters(board.Pieces) << '\n'
        << "syms: " << (board.Syms == 0 ? "every orientation" : std::to_string(board.Syms)) << '\n'
        << "symmetries: " << Symmetries(board.Cells).size() << '\n'
        << "parts: " << parts.size() << " (" << Sizes(parts) << " cells)\n";
    if (const int part = UncoverablePart(board); part != 0)
        out << "no covering is possible: a part of " << Counted(part, "cell") << '\n';
    else
        out << "no part rules out a covering\n";
}

}  // namespace tessalune::cli
