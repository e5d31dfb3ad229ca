#include "export_command.h"

#include <span>

#include "catalogue/board_file.h"
#include "output_file.h"

namespace tessalune::cli {

void ExportBoard(const BoardDefinition& board, const std::vector<std::string>& comments, const std::string& output,
                 std::ostream& out, std::ostream& err) {
    BoardFileContents contents = BoardFileOf(board);
    contents.Comments = comments;
    const std::string text = BoardFileText(contents);
    WriteOutput(output, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()), out);
    if (board.Syms != 0 && !contents.Syms)
        err << "tessalune-cli: note: \"" << board.Name << "\" is written without its syms: " << board.Syms
            << ", which a board file refuses (it leaves coverings out on this shape), so the file gives every "
               "covering, more than the built-in board\n";
}

}  // namespace tessalune::cli
