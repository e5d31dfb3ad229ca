/*
 * Puts one text through the path a board file takes in the program: parsed, made into a board,
 * measured, written and read again, then prepared for searching. Any broken promise calls
 * std::abort(), which a fuzzer reports as a crash, while a BoardFileError is an accepted answer
 * and gives false. Boards with piece kinds end at the exact cover options; the others go on to the
 * search tables, a session and a drawing.
 */
#include "board_file_checks.h"

#include <cstdlib>
#include <memory>

#include "catalogue/board_definition.h"
#include "catalogue/board_file.h"
#include "catalogue/board_shape.h"
#include "picture/board_drawing.h"
#include "search/bitboard/search_tables.h"
#include "search/exact_cover/placement_options.h"
#include "session/search_session.h"

namespace tessalune::fuzz {

namespace {

// Boards whose placements are all made: larger ones only take longer.
constexpr int SmallBoardCells = 200;

}  // namespace

bool CheckBoardFileText(std::string_view text) {
    BoardFileContents contents;
    try {
        contents = ParseBoardFile(text);
    } catch (const BoardFileError& error) {
        if (error.Line() < 1 || error.Problem().empty()) std::abort();
        return false;
    }
    if (contents.Name.empty() || contents.Drawing.empty()) std::abort();
    // Outside the try on purpose of the check: a text that parsed must make a board, so an
    // exception from here on leaves the function.
    const BoardDefinition board = BoardFromFile(contents);
    if (CellCount(board) < 1 || CellCount(board) > MaxBoardCells) std::abort();
    if (Symmetries(board.Cells).empty()) std::abort();
    if (PartSizes(board.Cells).empty()) std::abort();
    // Written and read again, the board is the same.
    const BoardDefinition again = BoardFromFile(ParseBoardFile(BoardFileText(BoardFileOf(board))));
    if (again.Cells != board.Cells || again.Kinds != board.Kinds || again.Mirror != board.Mirror) std::abort();
    if (HasPieceKinds(board)) {
        if (TriangleTotal(board.Kinds) != CellCount(board) || PieceTotal(board.Kinds) > MaxPiecesOnBoard) std::abort();
        UncoverableKindPart(board);
        if (CellCount(board) <= SmallBoardCells) {
            const PlacementOptions options = PlacementOptionsOf(board);
            for (const PlacementOption& option : options.Options)
                for (const std::int32_t cell : options.CellsOf(option))
                    if (cell < option.Anchor || cell >= CellCount(board)) std::abort();
        }
        return true;
    }
    const auto tables = std::make_unique<SearchTables>();
    tables->Build(board.Cells, board.Pieces, SearchedOrientations(board));
    SearchSession session;
    session.SetUp(board);
    Canvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, session.Picture());
    return true;
}

}  // namespace tessalune::fuzz
