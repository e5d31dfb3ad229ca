#include "catalogue/board_list.h"

#include <algorithm>

namespace tessalune {

namespace {

struct BuiltInBoard {
    std::int32_t height;
    std::int32_t width;
    std::int32_t syms;
    const char* name;
    const char* pattern;
};

// Pattern rows are ten characters: "X" a cell, "-" none. Column 9 is always
// "-", which keeps pieces from wrapping from one row into the next.
constexpr BuiltInBoard Boards[] = {
    {8, 7, 6, "BTC 6 - onion shape",
     "X---------"
     "XX--------"
     "XX--------"
     "XXX-------"
     "XXX-------"
     "XXXX------"
     "XXXX------"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXXX----"
     "XXXXXX----"
     "XXXXXXX---"
     "XXXXXXX---"
     "-XXXXXX---"
     "-XXXXXX---"
     "--XXXXX---"},
    {12, 6, 3, "Diamond shape",
     "----------"
     "X---------"
     "X---------"
     "XX--------"
     "XX--------"
     "XXX-------"
     "XXX-------"
     "XXXX------"
     "XXXX------"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXXX----"
     "XXXXXX----"
     "-XXXXX----"
     "-XXXXX----"
     "--XXXX----"
     "--XXXX----"
     "---XXX----"
     "---XXX----"
     "----XX----"
     "----XX----"
     "-----X----"
     "-----X----"},
    {8, 7, 6, "odd hexa shape",
     "XXX-------"
     "XXXX------"
     "XXXX------"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXX-----"
     "-XXXX-----"
     "-XXXX-----"
     "--XXX-----"},
    {8, 7, 6, "tenyo no.6",
     "XXX-------"
     "XXXX------"
     "XXXX------"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXX-----"
     "-XXXXX----"
     "-XXXXX----"
     "-XXXXX----"
     "-XXXXX----"
     "--XXXXX---"
     "--XXXXX---"
     "---XXXX---"
     "---XXXX---"
     "----XXX---"},
    {9, 7, 6, "harmonica",
     "XXXX------"
     "-XXXX-----"
     "-XXXX-----"
     "-XXXX-----"
     "-XXXX-----"
     "--XXXX----"
     "--XXXX----"
     "--XXXX----"
     "--XXXX----"
     "---XXXX---"
     "---XXXX---"
     "---XXXX---"
     "---XXXX---"
     "----XXXX--"
     "----XXXX--"
     "----XXXX--"
     "----XXXX--"
     "-----XXXX-"},
    {8, 8, 2, "Hexagon",
     "XXX-------"
     "XXXX------"
     "XXXX------"
     "XXXXX-----"
     "XXXXX-----"
     "XXXXXX----"
     "XXXXXX----"
     "XXX-XXX---"
     "XXXXXXX---"
     "-XXXXXX---"
     "-XXXXXX---"
     "--XXXXX---"
     "--XXXXX---"
     "---XXXX---"},
};

}  // namespace

OrientationCounts SearchedOrientations(const BoardDefinition& board) {
    OrientationCounts counts = Pieces().OrientCount;
    counts[SymmetryPiece] = board.Syms;
    return counts;
}

int CellCount(const BoardDefinition& board) {
    return static_cast<int>(std::count(board.Pattern.begin(), board.Pattern.end(), 'X'));
}

void BoardList::Add(const BoardDefinition& board) {
    if (Size() < BoardListCapacity) boards_.push_back(board);
}

const BoardList& BuiltInBoards() {
    static const BoardList list = [] {
        BoardList l;
        for (const BuiltInBoard& b : Boards) l.Add({b.width, b.height, b.syms, b.name, b.pattern});
        return l;
    }();
    return list;
}

}  // namespace tessalune
