#include "export_command.h"

#include <span>

#include "catalogue/board_file.h"
#include "output_file.h"

namespace tessalune::cli {

void ExportBoard(const BoardDefinition& board, const std::string& output) {
    const std::string text = BoardFileText(BoardFileOf(board));
    WriteOutputFile(output, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

}  // namespace tessalune::cli
