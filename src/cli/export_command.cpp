/*
 * Turns a board into the text of a board file and passes its bytes to WriteOutput without copying
 * them.
 */
#include "export_command.h"

#include <span>

#include "catalogue/board_file.h"
#include "output_file.h"

namespace tessalune::cli {

void ExportBoard(const BoardDefinition& board, const std::string& output, std::ostream& out) {
    const std::string text = BoardFileText(BoardFileOf(board));
    WriteOutput(output, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()), out);
}

}  // namespace tessalune::cli
