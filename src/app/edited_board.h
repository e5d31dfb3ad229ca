#pragma once

// The board the editor works on: triangles on a grid as large as a board
// file's drawing may be, the chosen pieces with their copies, whether they
// may be turned over, the name, and the syms it came with. It may be
// anything while it is edited; what keeps it from being saved, and the
// status line that sums it up, come from the functions below. It is saved as
// a version-1 board file while one can hold it, else as version 2.

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "catalogue/board_file.h"
#include "catalogue/grid_position.h"
#include "catalogue/pieces.h"

namespace tessalune {

// A piece placed in advance, as a version-2 board file gives it: its letter,
// its kind by name, and its triangles on the grid. It is saved while the
// board has a kind of that name and every one of its triangles.
struct EditedPlacement {
    char Letter = 'a';
    std::string Kind;
    bool OneSided = false;
    std::vector<GridPosition> Cells;

    friend bool operator==(const EditedPlacement&, const EditedPlacement&) = default;
};

// A triangle of the grid is a GridPosition with Line the line of the
// drawing (0 to Lines - 1) and X its column (0 to Columns - 1): up when
// Line + X is even, as in a board file.
class EditedBoard {
public:
    static constexpr int Lines = Version2Limits.Lines;
    static constexpr int Columns = Version2Limits.Columns;

    static bool OnGrid(const GridPosition& p) { return p.Line >= 0 && p.Line < Lines && p.X >= 0 && p.X < Columns; }

    bool Has(const GridPosition& p) const { return OnGrid(p) && cells_.test(Index(p)); }
    // Triangles off the grid are ignored.
    void Set(const GridPosition& p, bool cell) {
        if (OnGrid(p)) cells_.set(Index(p), cell);
    }
    int CellCount() const { return static_cast<int>(cells_.count()); }
    // Whether a piece placed in advance lies on the triangle.
    bool PlacedAt(const GridPosition& p) const;
    // Line by line, left to right.
    std::vector<GridPosition> Cells() const;

    std::string Name;
    // In the order of the board file's "pieces:"; every kind has at least
    // one copy.
    std::vector<PieceKind> Kinds = HexiamondKinds();
    bool Mirror = true;       // whether pieces may be turned over
    std::vector<EditedPlacement> Placed;
    std::optional<int> Syms;  // kept from a version-1 board while its cells stay (saved in version 1 only)
    std::vector<std::string> Comments;  // the file's comment lines, saved again

    friend bool operator==(const EditedBoard&, const EditedBoard&) = default;

private:
    static std::size_t Index(const GridPosition& p) {
        return static_cast<std::size_t>(p.Line * Columns + p.X);
    }

    std::bitset<Lines * Columns> cells_;
};

// The copies of the piece on the board: of the kind of that name that is
// one-sided or not as the piece is.
int CopiesOf(const EditedBoard& board, const PieceKind& piece);
// The board with that many copies of the piece (0: none; at most
// MaxPiecesOnBoard, which a file names in several items). A piece new to
// the board goes where the families list it among the family pieces
// already there, a drawn one after them all.
void SetCopies(EditedBoard& board, const PieceKind& piece, int copies);

// The triangles of the shape (one orientation of a piece) moved so that
// its triangle nearest its middle among those that point as p does lies on
// p.
std::vector<GridPosition> ShapeAt(const Shape& shape, const GridPosition& p);
// What keeps the piece from being placed in advance on the triangles (one
// of its orientations): they must be cells of the board that no piece
// placed before covers, the board must have a copy of the piece not placed
// yet, and a letter left; empty when nothing does.
std::string PlacementProblem(const EditedBoard& board, const PieceKind& piece, const std::vector<GridPosition>& cells);
// Places the piece there under the first letter not taken.
void Place(EditedBoard& board, const PieceKind& piece, std::vector<GridPosition> cells);
// Takes away the piece placed on the triangle; false when there is none.
bool RemovePlacementAt(EditedBoard& board, const GridPosition& p);

// The version of the board file that holds the board: 1 while it has
// hexiamonds only, each once, free to turn over, no piece placed in advance,
// and fits version 1's drawing; else 2.
int FileVersionOf(const EditedBoard& board);

// The board of a board file, drawn where the file draws it.
EditedBoard EditedBoardOf(const BoardFileContents& contents);
// A board as its board file draws it.
EditedBoard EditedBoardOf(const BoardDefinition& board);

// The board moved down and to the right by MarginAround lines and columns
// (an even number: no triangle turns over) where the grid has room, so that
// a board opened to be edited can grow up and to the left too.
constexpr int MarginAround = 2;
EditedBoard WithMargin(const EditedBoard& board);

// What a board file of the board holds: the drawing moved up and to the left
// as far as it goes without turning triangles over, the name without spaces
// around it, in the version FileVersionOf says (syms in version 1 only).
// The pieces drawn for the board that it does not have (spareDrawn) are
// kept in the file too, which is then of version 2, unless the board's syms
// need version 1.
BoardFileContents FileContentsOf(const EditedBoard& board, const std::vector<PieceKind>& spareDrawn = {});

// What keeps the board from being saved as a board file ("the drawing has 30
// cells, but 6 pieces cover 36"); none when it can be saved.
std::optional<std::string> SaveProblem(const EditedBoard& board);

// The board to count or search as drawn, saved or not ("Untitled" when it
// has no name yet); else why there is none, as SaveProblem says it.
struct DrawnBoard {
    std::optional<BoardDefinition> Board;
    std::string Problem;
};
DrawnBoard BoardAsDrawn(const EditedBoard& board);

// The size of a part of the board that no choice of its pieces covers; 0
// when there is none.
int UncoverablePartOf(const EditedBoard& board);

// The status line: the cells against what the pieces need, the parts and
// their sizes, the symmetries, and whether a part rules out every covering.
//   "20 cells, 4 pieces need 24; 2 parts: 14 and 6 cells; symmetries: 1;
//    no covering is possible: a part of 14 cells"
// The pieces are counted with their copies and their triangles added; the
// pieces placed in advance that a save keeps are named last
// ("; placed in advance: a = 5-1").
std::string StatusText(const EditedBoard& board);

}  // namespace tessalune
