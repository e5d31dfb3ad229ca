/*
 * Holds the six built-in boards as constant text patterns and turns them into a shared BoardList.
 * The first call of BuiltInBoards runs each table entry through BoardFromPattern and appends the
 * result with BoardList::Add, in table order; later calls return the same list. Add enforces the
 * capacity for every list, including this one.
 */
#include "catalogue/board_list.h"

namespace tessalune {

namespace {

struct BuiltInBoard {
    std::int32_t width;
    std::int32_t syms;
    const char* name;
    // Adjacent literals join into one string with no separator, so rows exist only by position:
    // the 16 rows of the first board make 160 characters. A row one character short would shift
    // every row after it.
    const char* pattern;
};

// Pattern rows are ten characters: "X" a cell, "-" none. Column 9 is always
// "-", which keeps pieces from wrapping from one row into the next.
constexpr BuiltInBoard Boards[] = {
    {7, 6, "BTC 6 - onion shape",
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
    {6, 3, "Diamond shape",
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
    {7, 6, "odd hexa shape",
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
    {7, 6, "tenyo no.6",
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
    {7, 6, "harmonica",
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
    {8, 2, "Hexagon",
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

// A full list drops the board without a signal; a caller that must know compares Size() before and
// after.
void BoardList::Add(const BoardDefinition& board) {
    if (Size() < BoardListCapacity) boards_.push_back(board);
}

const BoardList& BuiltInBoards() {
    // Built once, on the first call, and kept until the program ends, so references to the list
    // and its boards stay valid.
    static const BoardList list = [] {
        BoardList l;
        for (const BuiltInBoard& b : Boards) l.Add(BoardFromPattern(b.name, b.width, b.syms, b.pattern));
        return l;
    }();
    return list;
}

}  // namespace tessalune
