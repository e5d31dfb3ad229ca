#include "board_file_checks.h"

#include <cstdlib>
#include <memory>

#include "catalogue/board_definition.h"
#include "catalogue/board_file.h"
#include "catalogue/board_shape.h"
#include "picture/board_drawing.h"
#include "search/search_tables.h"
#include "session/search_session.h"

namespace tessalune::fuzz {

bool CheckBoardFileText(std::string_view text) {
    BoardFileContents contents;
    try {
        contents = ParseBoardFile(text);
    } catch (const BoardFileError& error) {
        if (error.Line() < 1 || error.Problem().empty()) std::abort();
        return false;
    }
    if (contents.Name.empty() || contents.Drawing.empty()) std::abort();
    const BoardDefinition board = BoardFromFile(contents);
    if (CellCount(board) < 1 || CellCount(board) > MaxBoardCells) std::abort();
    if (Symmetries(board.Cells).empty()) std::abort();
    if (PartSizes(board.Cells).empty()) std::abort();
    // Written and read again, the board is the same.
    if (BoardFromFile(ParseBoardFile(BoardFileText(BoardFileOf(board)))).Cells != board.Cells) std::abort();
    const auto tables = std::make_unique<SearchTables>();
    tables->Build(board.Cells, board.Pieces, SearchedOrientations(board));
    SearchSession session;
    session.SetUp(board);
    Canvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, session.Picture());
    return true;
}

}  // namespace tessalune::fuzz
