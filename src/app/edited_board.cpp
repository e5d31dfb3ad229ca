#include "edited_board.h"

#include <algorithm>
#include <cmath>

#include "catalogue/board_shape.h"
#include "search/exact_cover/kind_symmetries.h"

namespace tessalune {

namespace {

std::string Counted(long long count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Text of nothing but spaces and tabs becomes empty, which BoardAsDrawn then takes for a board
// without a name.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Where the families list the piece: by family, the free set before the
// one-sided one, then by place in it; drawn pieces and any unknown after.
std::pair<int, int> CataloguePlace(const PieceKind& piece) {
    // The pair compares by its first number, then its second. Family f gives 2f to its free set
    // and 2f + 1 to its one-sided one, so a one-sided piece of family 1 has 3 and comes before the
    // free pieces of family 2, which have 4. The size is tested first, so that a set is built only
    // for a family the piece could belong to.
    if (!piece.Drawn) {
        const std::vector<PolyiamondFamily>& families = Families();
        for (std::size_t f = 0; f < families.size(); ++f) {
            if (static_cast<int>(piece.Form.size()) != families[f].Size) continue;
            const std::vector<NamedPiece> set = piece.OneSided ? OneSidedPieces(families[f]) : families[f].Pieces;
            for (std::size_t i = 0; i < set.size(); ++i)
                if (set[i].Name == piece.Name)
                    return {static_cast<int>(2 * f + (piece.OneSided ? 1 : 0)), static_cast<int>(i)};
        }
    }
    // One more than the largest number a family can give, so these pieces sort last and equal to
    // each other.
    return {static_cast<int>(2 * Families().size()), 0};
}

// The name alone does not tell a free piece from a one-sided one, so both are compared; the number
// of copies plays no part.
bool SamePiece(const PieceKind& a, const PieceKind& b) { return a.Name == b.Name && a.OneSided == b.OneSided; }

// A version-1 file keeps its pieces as one bit per letter, so only a single letter from A to L
// with one copy fits. FileContentsOf relies on this test when it shifts by the letter.
bool IsHexiamondOnce(const PieceKind& kind) {
    return !kind.Drawn && !kind.OneSided && kind.Copies == 1 && kind.Name.size() == 1 && kind.Name[0] >= 'A' &&
           kind.Name[0] <= 'L';
}

void Draw(EditedBoard& board, const std::vector<std::string>& drawing) {
    for (std::size_t line = 0; line < drawing.size(); ++line)
        for (std::size_t column = 0; column < drawing[line].size(); ++column)
            if (drawing[line][column] == 'X') board.Set({static_cast<int>(line), static_cast<int>(column)}, true);
}

// How far the drawing moves up and to the left: every triangle up by some
// lines and left by some columns keeps its kind when the two numbers are
// both even or both odd; of the shifts that do, the one that leaves the
// fewest empty lines and columns.
GridPosition DrawingShift(const std::vector<GridPosition>& cells) {
    if (cells.empty()) return {0, 0};
    // The cells must come in the order of EditedBoard::Cells, line by line, so the first one has
    // the least line; the least column can be on any line and needs the loop.
    int top = cells.front().Line, left = cells.front().X;
    for (const GridPosition& c : cells) left = std::min(left, c.X);
    int up = top, across = left;
    // With top 2 and left 3 the sum is odd, so the shift becomes 2 up and 2 across and one empty
    // column stays. With top 3 and left 0 there is no column to give back, so it becomes 2 up and
    // 0 across and one empty line stays. An odd sum with left 0 means top is at least 1, so
    // neither number falls below 0.
    if ((top + left) % 2 != 0) {
        if (left > 0)
            --across;
        else
            --up;
    }
    return {up, across};
}

// The drawing of the board's cells moved up and to the left.
std::vector<std::string> DrawnLines(const EditedBoard& board) {
    std::vector<std::string> drawing;
    const std::vector<GridPosition> cells = board.Cells();
    if (cells.empty()) return drawing;
    const GridPosition shift = DrawingShift(cells);
    // The last cell has the greatest line, again by the order of Cells; lines without cells in
    // between stay as empty strings.
    drawing.resize(static_cast<std::size_t>(cells.back().Line - shift.Line + 1));
    for (const GridPosition& c : cells) {
        std::string& row = drawing[static_cast<std::size_t>(c.Line - shift.Line)];
        const auto column = static_cast<std::size_t>(c.X - shift.X);
        // A row grows only to its last cell, with dots for the gaps: cells in columns 1 and 4 give
        // ".X..X".
        if (row.size() <= column) row.resize(column + 1, '.');
        row[column] = 'X';
    }
    return drawing;
}

// The pieces placed in advance that the board still holds: each on cells
// of the board, of a kind it has; the kind as its index in the board's kinds.
std::vector<PlacedPiece> PlacedPiecesKept(const EditedBoard& board, const GridPosition& shift) {
    std::vector<PlacedPiece> kept;
    for (const EditedPlacement& placed : board.Placed) {
        const auto kind = std::find_if(board.Kinds.begin(), board.Kinds.end(), [&](const PieceKind& k) {
            return k.Name == placed.Kind && k.OneSided == placed.OneSided;
        });
        const bool onCells = std::all_of(placed.Cells.begin(), placed.Cells.end(),
                                         [&](const GridPosition& p) { return board.Has(p); });
        // A placement that fails is left out of the result but stays in board.Placed, so it counts
        // again once its cells or its kind are back.
        if (kind == board.Kinds.end() || !onCells) continue;
        PlacedPiece piece{placed.Letter, static_cast<int>(kind - board.Kinds.begin()), {}};
        // The shift must be the one the drawing is made with, or the piece would lie on other
        // triangles in the file; callers that look only at letters, kinds or whether there are any
        // pass 0, 0.
        for (const GridPosition& p : placed.Cells) piece.Cells.push_back({p.Line - shift.Line, p.X - shift.X});
        kept.push_back(std::move(piece));
    }
    return kept;
}

// The board as the status line and the check for a covering see it: its
// cells, pieces and the pieces placed in advance (on the grid's positions).
BoardDefinition ShapeOf(const EditedBoard& board) {
    BoardDefinition shape;
    shape.Version = 2;
    shape.Kinds = board.Kinds;
    shape.Mirror = board.Mirror;
    shape.Cells = board.Cells();
    shape.Placed = PlacedPiecesKept(board, {0, 0});
    return shape;
}

}  // namespace

// The order, by line and then by column, is a rule that DrawingShift and DrawnLines build on.
std::vector<GridPosition> EditedBoard::Cells() const {
    std::vector<GridPosition> cells;
    for (int line = 0; line < Lines; ++line)
        for (int x = 0; x < Columns; ++x)
            if (cells_.test(Index({line, x}))) cells.push_back({line, x});
    return cells;
}

bool EditedBoard::PlacedAt(const GridPosition& p) const {
    return std::any_of(Placed.begin(), Placed.end(), [&](const EditedPlacement& placed) {
        return std::find(placed.Cells.begin(), placed.Cells.end(), p) != placed.Cells.end();
    });
}

std::vector<GridPosition> ShapeAt(const Shape& shape, const GridPosition& p) {
    // The middle of each triangle in half sides across and down, and of the
    // shape; the triangle that points as p does nearest the shape's middle
    // goes on p, so that the piece lies around the pointer.
    const auto middle = [](const GridPosition& c) {
        return std::pair(c.X + 1.0, (c.Line + (c.Up() ? 2.0 : 1.0) / 3.0) * std::sqrt(3.0));
    };
    double x = 0.0, y = 0.0;
    for (const GridPosition& c : shape) {
        x += middle(c).first / static_cast<double>(shape.size());
        y += middle(c).second / static_cast<double>(shape.size());
    }
    const GridPosition* anchor = nullptr;
    double nearest = 0.0;
    for (const GridPosition& c : shape) {
        // Only a triangle that points as p does can be moved onto p without turning the piece's
        // triangles over.
        if (c.Up() != p.Up()) continue;
        const auto [cx, cy] = middle(c);
        const double distance = (cx - x) * (cx - x) + (cy - y) * (cy - y);
        // The small margin keeps the first of several equally near triangles, so that rounding
        // does not decide between them.
        if (anchor == nullptr || distance < nearest - 1e-9) anchor = &c, nearest = distance;
    }
    // A shape with no triangle pointing that way, such as a single one pointing up over a p that
    // points down, gives no cells, and PlacementProblem turns that down.
    if (anchor == nullptr) return {};
    const int down = p.Line - anchor->Line, across = p.X - anchor->X;  // their sum is even: kinds stay
    // The moved cells may lie off the grid; Has is false there, so PlacementProblem rejects them
    // too.
    std::vector<GridPosition> cells;
    for (const GridPosition& c : shape) cells.push_back({c.Line + down, c.X + across});
    return cells;
}

std::string PlacementProblem(const EditedBoard& board, const PieceKind& piece, const std::vector<GridPosition>& cells) {
    // The test for no cells has to be made apart, because all_of is true of an empty list.
    if (cells.empty() || !std::all_of(cells.begin(), cells.end(), [&](const GridPosition& p) { return board.Has(p); }))
        return "the piece does not lie on cells of the board there";
    if (std::any_of(cells.begin(), cells.end(), [&](const GridPosition& p) { return board.PlacedAt(p); }))
        return "a piece placed before lies there";
    // This counts every placement of the piece, including those a save would leave out because
    // some of their cells are gone.
    const auto placed = std::count_if(board.Placed.begin(), board.Placed.end(), [&](const EditedPlacement& e) {
        return e.Kind == piece.Name && e.OneSided == piece.OneSided;
    });
    // A piece the board lacks has 0 copies and so passes this test as well, with 0 placed against
    // 0; the message then tells the two cases apart.
    if (placed >= CopiesOf(board, piece)) {
        std::string problem(CopiesOf(board, piece) == 0 ? "the board has no piece " : "every copy of ");
        problem.append(piece.Name);
        if (CopiesOf(board, piece) != 0) problem.append(" is placed already");
        return problem;
    }
    if (board.Placed.size() >= 26) return "26 pieces are placed already, a to z";
    return {};
}

// Call it only after PlacementProblem has returned an empty text: nothing is tested here, and the
// limit of 26 is what makes the search for a letter end by z. With a and c taken, the new piece
// gets b.
void Place(EditedBoard& board, const PieceKind& piece, std::vector<GridPosition> cells) {
    char letter = 'a';
    while (std::any_of(board.Placed.begin(), board.Placed.end(), [&](const EditedPlacement& e) { return e.Letter == letter; }))
        ++letter;
    board.Placed.push_back({letter, piece.Name, piece.OneSided, std::move(cells)});
}

bool RemovePlacementAt(EditedBoard& board, const GridPosition& p) {
    const auto at = std::find_if(board.Placed.begin(), board.Placed.end(), [&](const EditedPlacement& e) {
        return std::find(e.Cells.begin(), e.Cells.end(), p) != e.Cells.end();
    });
    if (at == board.Placed.end()) return false;
    // The other pieces keep their letters, and the one set free is given out again by Place.
    board.Placed.erase(at);
    return true;
}

int CopiesOf(const EditedBoard& board, const PieceKind& piece) {
    for (const PieceKind& kind : board.Kinds)
        if (SamePiece(kind, piece)) return kind.Copies;
    return 0;
}

void SetCopies(EditedBoard& board, const PieceKind& piece, int copies) {
    copies = std::clamp(copies, 0, MaxPiecesOnBoard);
    std::vector<PieceKind>& kinds = board.Kinds;
    const auto same = std::find_if(kinds.begin(), kinds.end(), [&](const PieceKind& k) { return SamePiece(k, piece); });
    if (same != kinds.end()) {
        if (copies == 0)
            kinds.erase(same);
        else
            same->Copies = copies;
        return;
    }
    if (copies == 0) return;
    PieceKind added = piece;
    added.Copies = copies;
    const std::pair<int, int> place = CataloguePlace(added);
    const auto after = std::find_if(kinds.begin(), kinds.end(), [&](const PieceKind& k) { return place < CataloguePlace(k); });
    kinds.insert(after, std::move(added));
}

int FileVersionOf(const EditedBoard& board) {
    // Only placements that a save would keep force version 2; one whose cells were erased does
    // not.
    if (!PlacedPiecesKept(board, {0, 0}).empty()) return 2;
    if (!board.Mirror || !std::all_of(board.Kinds.begin(), board.Kinds.end(), IsHexiamondOnce)) return 2;
    const std::vector<GridPosition> cells = board.Cells();
    if (static_cast<int>(cells.size()) > Version1Limits.Cells) return 2;
    const std::vector<std::string> drawing = DrawnLines(board);
    // An empty drawing has no longest line, and max_element then returns the end, which must be
    // tested before its size is read.
    const auto longest = std::max_element(drawing.begin(), drawing.end(),
                                          [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    const bool fits = static_cast<int>(drawing.size()) <= Version1Limits.Lines &&
                      (longest == drawing.end() || static_cast<int>(longest->size()) <= Version1Limits.Columns);
    return fits ? 1 : 2;
}

EditedBoard EditedBoardOf(const BoardFileContents& contents) {
    EditedBoard board;
    board.Name = contents.Name;
    board.Comments = contents.Comments;
    if (contents.Version == 1) {
        board.Kinds.clear();
        for (const PieceKind& kind : HexiamondKinds())
            if ((contents.Pieces >> (kind.Name[0] - 'A') & 1) != 0) board.Kinds.push_back(kind);
        board.Syms = contents.Syms;
    } else {
        board.Kinds = contents.Kinds;
        board.Mirror = contents.Mirror;
        for (const PlacedPiece& piece : contents.Placed) {
            const PieceKind& kind = contents.Kinds[static_cast<std::size_t>(piece.Kind)];
            board.Placed.push_back({piece.Letter, kind.Name, kind.OneSided, piece.Cells});
        }
    }
    Draw(board, contents.Drawing);
    return board;
}

EditedBoard EditedBoardOf(const BoardDefinition& board) { return EditedBoardOf(BoardFileOf(board)); }

EditedBoard WithMargin(const EditedBoard& board) {
    const std::vector<GridPosition> cells = board.Cells();
    if (cells.empty()) return board;
    int right = 0;
    for (const GridPosition& c : cells) right = std::max(right, c.X);
    const int down = cells.back().Line + MarginAround < EditedBoard::Lines ? MarginAround : 0;
    const int across = right + MarginAround < EditedBoard::Columns ? MarginAround : 0;
    if (down == 0 && across == 0) return board;
    EditedBoard moved = board;
    for (const GridPosition& c : cells) moved.Set(c, false);
    for (const GridPosition& c : cells) moved.Set({c.Line + down, c.X + across}, true);
    for (EditedPlacement& placed : moved.Placed)
        for (GridPosition& p : placed.Cells) p = {p.Line + down, p.X + across};
    return moved;
}

BoardFileContents FileContentsOf(const EditedBoard& board, const std::vector<PieceKind>& spareDrawn) {
    BoardFileContents contents;
    contents.Name = Trimmed(board.Name);
    contents.Comments = board.Comments;
    contents.Drawing = DrawnLines(board);
    contents.Version = FileVersionOf(board);
    // Version 2 means what version 1 without syms means.
    if (!spareDrawn.empty() && !board.Syms) contents.Version = 2;
    if (contents.Version == 1) {
        contents.Pieces = 0;
        for (const PieceKind& kind : board.Kinds) contents.Pieces |= PieceSet{1} << (kind.Name[0] - 'A');
        contents.Syms = board.Syms;
    } else {
        contents.Kinds = board.Kinds;
        contents.SpareDrawn = spareDrawn;
        contents.Mirror = board.Mirror;
        contents.Placed = PlacedPiecesKept(board, DrawingShift(board.Cells()));
    }
    return contents;
}

std::optional<std::string> SaveProblem(const EditedBoard& board) {
    try {
        // The parsed board is thrown away, for only the error matters here; exceptions other than
        // BoardFileError pass to the caller.
        ParseBoardFile(BoardFileText(FileContentsOf(board)));
    } catch (const BoardFileError& error) {
        return error.Problem();
    }
    return std::nullopt;
}

DrawnBoard BoardAsDrawn(const EditedBoard& board) {
    BoardFileContents contents = FileContentsOf(board);
    // The name is filled in before the parse, so that a missing one does not keep the board from
    // being counted; the edited board itself is left as it is.
    if (contents.Name.empty()) contents.Name = "Untitled";
    try {
        return {BoardFromFile(ParseBoardFile(BoardFileText(contents))), {}};
    } catch (const BoardFileError& error) {
        return {std::nullopt, error.Problem()};
    }
}

int UncoverablePartOf(const EditedBoard& board) { return UncoverablePart(ShapeOf(board)); }

std::string StatusText(const EditedBoard& board) {
    const BoardDefinition shape = ShapeOf(board);
    const int cells = static_cast<int>(shape.Cells.size());
    const int pieces = PieceTotal(board.Kinds);
    std::string text = Counted(cells, "cell") + ", " + Counted(pieces, "piece") + (pieces == 1 ? " needs " : " need ") +
                       std::to_string(TriangleTotal(board.Kinds));
    if (cells == 0) return text;

    // With pieces placed in advance, the parts of the cells they leave, and
    // the symmetries that keep them, as "check" tells them.
    const bool placed = !shape.Placed.empty();
    const std::vector<int> parts = PartSizes(CellsLeft(shape));
    text += "; " + Counted(static_cast<long long>(parts.size()), "part");
    if (parts.empty())
        text += ": no cell left to cover";
    else
        text += ": " + SizesText(parts) + (parts.size() == 1 && parts[0] == 1 ? " cell" : " cells") +
                (placed ? " left to cover" : "");
    text += "; symmetries: " + std::to_string(Symmetries(shape.Cells).size());
    if (placed) text += " (keeping the placed pieces: " + std::to_string(KindSymmetries(shape).size()) + ")";
    if (const int part = UncoverablePart(shape); part != 0)
        text += "; no covering is possible: a part of " + Counted(part, "cell");
    if (cells > MaxBoardCells) text += "; more cells than a board file holds (" + std::to_string(MaxBoardCells) + ")";
    if (pieces > MaxPiecesOnBoard)
        text += "; more pieces than a board file holds (" + std::to_string(MaxPiecesOnBoard) + ", counting copies)";
    for (std::size_t i = 0; i < shape.Placed.size(); ++i)
        text.append(i == 0 ? "; placed in advance: " : ", ")
            .append(1, shape.Placed[i].Letter)
            .append(" = ")
            .append(board.Kinds[static_cast<std::size_t>(shape.Placed[i].Kind)].Name);
    return text;
}

}  // namespace tessalune
