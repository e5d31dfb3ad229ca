#pragma once

// Board files: plain UTF-8 text that names a board, its pieces and draws
// its cells on the triangle grid. Version 1 takes hexiamonds, each once, and
// optionally a Syms; version 2 any polyiamonds, families of them, copies,
// pieces drawn in the file and whether pieces may be turned over.
//
//   tessalune board 1
//   # a comment
//   name: Parallelogram 9 x 4
//   pieces: A B C D E F G H I J K L
//   syms: 6
//   board:
//   ...XXXXXXXXXXXXXXXXXX
//   ..XXXXXXXXXXXXXXXXXX
//
// The drawing has one line per strip of the grid; each character is one
// triangle, "X" a cell and "." or a space none. The triangle in line i,
// column j points up when i + j is even. In version 2 the letters a to z
// mark cells covered by pieces placed in advance: the cells of one letter
// are one piece of the set, and the search covers the rest.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/piece_kinds.h"
#include "catalogue/pieces.h"

namespace tessalune {

constexpr std::size_t MaxBoardFileBytes = 64 * 1024;
constexpr int MaxBoardNameLength = 64;  // in characters

// How large a drawing may be in each version.
struct DrawingLimits {
    int Columns = 0;  // counted up to the last cell of a line
    int Lines = 0;
    int Cells = 0;
};
constexpr DrawingLimits Version1Limits{64, 48, 72};
constexpr DrawingLimits Version2Limits{128, 64, 1024};
constexpr int MaxBoardCells = Version2Limits.Cells;
constexpr int MaxPieceNameLength = 32;

struct BoardFileContents {
    int Version = 1;
    std::string Name;
    PieceSet Pieces = AllPieceSet;      // version 1
    std::vector<PieceKind> Kinds;       // version 2: the pieces
    // Version 2: the pieces drawn in the file that "pieces:" does not name,
    // kept so that the file written again keeps them.
    std::vector<PieceKind> SpareDrawn;
    bool Mirror = true;                 // version 2: whether pieces may be turned over
    std::optional<int> Syms;            // none: every orientation of every piece
    std::vector<std::string> Drawing;   // lines of 'X' and '.', trailing blank lines dropped
    // Version 2: the pieces placed in advance, by letter; their cells (line
    // and column of the drawing, where Drawing has an 'X') are the board's.
    std::vector<PlacedPiece> Placed;
    // The comment lines before the drawing, in their order: a file written
    // again keeps them, after its first line.
    std::vector<std::string> Comments;
};

// What is wrong with a board file, and on which line (1 = the first).
class BoardFileError : public std::runtime_error {
public:
    BoardFileError(int line, const std::string& problem)
        : std::runtime_error(problem), line_(line), problem_(problem) {}
    int Line() const { return line_; }
    const std::string& Problem() const { return problem_; }

private:
    int line_;
    std::string problem_;
};

// Reads the text of a board file; throws BoardFileError at the first problem.
BoardFileContents ParseBoardFile(std::string_view text);

// Reads the board file at the path: its text, then ParseBoardFile. A file
// that cannot be read, is no regular file (after following links) or is
// larger than MaxBoardFileBytes is a BoardFileError too (on line 0 where it
// was not read: it has no line).
BoardFileContents ReadBoardFile(const std::string& path);

// "PATH:LINE: problem", the one-line report of a problem with a board file.
std::string BoardFileMessage(const std::string& path, const BoardFileError& error);

// What keeps a piece drawn in a board file from having the name, or from
// being made of the triangles; none when nothing does.
std::optional<std::string> DrawnPieceNameProblem(std::string_view name);
std::optional<std::string> DrawnPieceShapeProblem(std::string_view name, const std::vector<GridPosition>& cells);

// The text of a board file with these contents.
std::string BoardFileText(const BoardFileContents& contents);

}  // namespace tessalune
