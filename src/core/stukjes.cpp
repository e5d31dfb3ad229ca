/*
 * Holds the piece shapes and the built-in boards as constant rows and copies them into the global
 * tables. EnsureCatalogue runs InitTables once; InitTables hands the orientation rows to
 * AddOrientation and the boards to AddPuzzle, which write Offsets, OddRow, PuzzleDefs and
 * LastPuzzle. A placement's cells are its anchor's number plus the six offsets of its orientation.
 * The tables are plain globals without a lock, so they have to be filled before a search starts,
 * and running InitTables again resets the orientation counts and the board list.
 */
#include "stukjes.h"

namespace tessalune {

namespace {

// One orientation as a table row. Rows must stay grouped by piece in number order, since
// InitTables takes the number of rows to read from kOrientCounts but the indices to write from the
// row itself.
struct OrientationRow {
    int piece;
    int orientation;
    // Part of the orientation's identity, because the same offsets can occur twice: {4, 2} and {4,
    // 6} both list 1, 10, 11, 21, 31 and differ only here.
    bool oddRow;
    // The five cells besides the anchor. A row is ten numbers long, so 10 is the same column one
    // row down and 9 the column left of that. All are positive, which makes the anchor the piece's
    // lowest cell, as a search that fills the first free cell needs.
    std::array<int, 5> offsets;
};

// The 94 orientations. Within each piece, orientation j + 1 is orientation j
// turned 60 degrees clockwise; pieces without mirror symmetry list the six
// turns of the shape, then the six turns of its mirror image. The search
// tries them in this order, so the order decides the order of the coverings.
constexpr OrientationRow kOrientations[] = {
    {1, 1, true, {10, 11, 21, 31, 42}},
    {1, 2, false, {10, 20, 30, 31, 40}},
    {1, 3, false, {1, 10, 11, 12, 21}},
    {1, 4, false, {11, 21, 31, 32, 42}},
    {1, 5, true, {9, 10, 20, 30, 40}},
    {1, 6, true, {9, 10, 11, 20, 21}},
    {2, 1, false, {1, 11, 12, 22, 33}},
    {2, 2, true, {10, 21, 31, 41, 51}},
    {2, 3, false, {10, 19, 20, 29, 30}},
    {2, 4, false, {11, 21, 22, 32, 33}},
    {2, 5, true, {10, 20, 30, 41, 51}},
    {2, 6, false, {1, 10, 11, 20, 30}},
    {3, 1, true, {10, 11, 20, 21, 31}},
    {3, 2, false, {1, 11, 21, 31, 32}},
    {3, 3, true, {9, 10, 20, 21, 30}},
    {4, 1, false, {11, 20, 21, 31, 32}},
    {4, 2, true, {1, 10, 11, 21, 31}},
    {4, 3, false, {10, 20, 21, 30, 31}},
    {4, 4, false, {1, 11, 12, 21, 32}},
    {4, 5, true, {10, 20, 21, 30, 31}},
    {4, 6, false, {1, 10, 11, 21, 31}},
    {5, 1, false, {10, 11, 20, 21, 31}},
    {6, 1, true, {8, 9, 10, 19, 20}},
    {6, 2, true, {10, 21, 31, 32, 42}},
    {6, 3, false, {10, 20, 30, 40, 51}},
    {6, 4, false, {1, 10, 11, 12, 20}},
    {6, 5, false, {10, 11, 21, 32, 42}},
    {6, 6, false, {11, 21, 31, 41, 51}},
    {6, 7, false, {1, 10, 11, 12, 22}},
    {6, 8, false, {11, 21, 32, 42, 52}},
    {6, 9, true, {10, 20, 29, 30, 40}},
    {6, 10, true, {10, 11, 12, 21, 22}},
    {6, 11, false, {10, 20, 31, 41, 52}},
    {6, 12, false, {10, 11, 20, 30, 40}},
    {7, 1, false, {10, 11, 21, 22, 32}},
    {7, 2, false, {11, 21, 31, 41, 52}},
    {7, 3, true, {9, 10, 19, 20, 29}},
    {7, 4, false, {10, 11, 19, 20, 30}},
    {7, 5, true, {10, 11, 21, 22, 32}},
    {7, 6, false, {10, 20, 31, 41, 51}},
    {8, 1, false, {10, 20, 30, 31, 41}},
    {8, 2, false, {1, 11, 12, 21, 31}},
    {8, 3, true, {9, 10, 20, 21, 31}},
    {8, 4, true, {10, 11, 21, 31, 41}},
    {8, 5, false, {10, 19, 20, 30, 31}},
    {8, 6, true, {10, 11, 21, 22, 31}},
    {8, 7, false, {11, 21, 31, 32, 41}},
    {8, 8, true, {9, 10, 19, 20, 30}},
    {8, 9, false, {11, 21, 22, 31, 32}},
    {8, 10, true, {9, 10, 20, 30, 41}},
    {8, 11, true, {10, 11, 20, 21, 30}},
    {8, 12, false, {1, 10, 11, 21, 32}},
    {9, 1, false, {1, 2, 11, 12, 13}},
    {9, 2, true, {10, 21, 31, 42, 52}},
    {9, 3, false, {10, 20, 30, 40, 50}},
    {9, 4, false, {1, 2, 10, 11, 12}},
    {9, 5, false, {11, 21, 32, 42, 53}},
    {9, 6, true, {10, 20, 30, 40, 50}},
    {10, 1, true, {10, 20, 21, 31, 42}},
    {10, 2, false, {1, 11, 21, 31, 41}},
    {10, 3, true, {9, 10, 19, 20, 21}},
    {10, 4, false, {11, 21, 22, 32, 42}},
    {10, 5, true, {10, 20, 30, 40, 41}},
    {10, 6, false, {1, 2, 11, 12, 21}},
    {10, 7, true, {10, 11, 20, 21, 22}},
    {10, 8, false, {1, 11, 21, 32, 42}},
    {10, 9, true, {10, 20, 21, 30, 40}},
    {10, 10, false, {1, 2, 11, 12, 22}},
    {10, 11, true, {10, 21, 31, 41, 42}},
    {10, 12, false, {10, 19, 20, 30, 40}},
    {11, 1, false, {10, 20, 21, 31, 32}},
    {11, 2, false, {10, 11, 20, 31, 41}},
    {11, 3, false, {10, 11, 20, 21, 30}},
    {11, 4, false, {1, 11, 12, 22, 32}},
    {11, 5, true, {10, 21, 30, 31, 41}},
    {11, 6, false, {9, 10, 19, 20, 30}},
    {11, 7, false, {11, 20, 21, 30, 31}},
    {11, 8, false, {11, 12, 21, 22, 32}},
    {11, 9, true, {10, 20, 30, 31, 41}},
    {11, 10, false, {1, 10, 11, 20, 31}},
    {11, 11, false, {10, 11, 20, 21, 32}},
    {11, 12, false, {10, 11, 21, 31, 41}},
    {12, 1, false, {11, 20, 21, 31, 41}},
    {12, 2, true, {1, 10, 11, 20, 21}},
    {12, 3, false, {1, 11, 21, 22, 32}},
    {12, 4, true, {10, 20, 21, 30, 41}},
    {12, 5, false, {1, 10, 11, 20, 21}},
    {12, 6, false, {10, 11, 21, 31, 32}},
    {12, 7, false, {10, 20, 21, 31, 41}},
    {12, 8, false, {10, 11, 20, 30, 31}},
    {12, 9, false, {1, 11, 12, 21, 22}},
    {12, 10, true, {10, 20, 21, 31, 41}},
    {12, 11, false, {1, 11, 20, 21, 31}},
    {12, 12, true, {1, 10, 11, 21, 22}},
};

// Rows per piece in kOrientations, in piece order. The sum must equal the table's 94 rows: a
// larger one would make InitTables read past the end, a smaller one would leave the last rows
// unloaded.
constexpr std::int32_t kOrientCounts[PieceCount] = {6, 6, 3, 6, 1, 12, 6, 12, 6, 12, 12, 12};

// The numbers stand in the order AddPuzzle takes them, height first, while TPuzzelDef declares
// Width first. They share one type, so a swap would compile unnoticed.
struct BuiltInBoard {
    // Not the number of pattern rows: 12 goes with 23 rows below, and 8 with 16 rows or, for the
    // Hexagon, 14.
    std::int32_t height;
    std::int32_t width;
    std::int32_t syms;
    const char* name;
    // The rows joined without separators, so row r, column c is character 10 * r + c and a row of
    // the wrong length would shift all that follow. Each of the six patterns marks 72 cells,
    // exactly what twelve pieces of six cells fill.
    const char* pattern;
};

// Pattern rows are ten characters: "X" a cell, "-" none. Column 9 is always
// "-", which keeps pieces from wrapping from one row into the next.
constexpr BuiltInBoard kBoards[] = {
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

// Entries beyond a piece's orientation count stay zero, which would put all six cells on the
// anchor, so loops over orientations must stop at OrientCount.
TOffsetTable Offsets{};
TOddRowTable OddRow{};
TOrientCountTable OrientCount{};
TPuzzleList PuzzleDefs{};
// An index, not a count: -1 is the empty list, 5 the list with just the six built-in boards.
std::int32_t LastPuzzle = -1;

// Both piece and orientation count from 1. OrientCount is not touched here, so a new orientation
// also needs its piece's count raised.
void AddOrientation(int piece, int orientation, int o1, int o2, int o3, int o4, int o5,
                    bool oddRow) {
    // Slot 0 is the anchor itself, so code that walks the six offsets covers the whole piece
    // without a special case.
    Offsets[piece][orientation] = {0, o1, o2, o3, o4, o5};
    OddRow[piece][orientation] = oddRow;
}

void AddPuzzle(std::int32_t Height, std::int32_t Width, std::int32_t Syms,
               const std::string& Name, const std::string& Pattern) {
    // Slots run from 0 to MaxPuzzle inclusive, so 51 boards fit and the list is full when
    // LastPuzzle is 50.
    if (LastPuzzle >= MaxPuzzle) return;
    ++LastPuzzle;
    TPuzzelDef& def = PuzzleDefs[LastPuzzle];
    def.Width = Width;
    def.Height = Height;
    def.Syms = Syms;
    def.Name = Name;
    def.Pattern = Pattern;
}

void InitTables() {
    // Runs on across the pieces: pieces 1 and 2 take rows 0 to 11, piece 3 rows 12 to 14, and
    // piece 4 starts at row 15.
    int row = 0;
    for (int piece = 1; piece <= PieceCount; ++piece) {
        // Set before the inner loop, which uses it as its bound. For piece 10 this puts back the
        // full 12, whatever a search set-up left there.
        OrientCount[piece] = kOrientCounts[piece - 1];
        for (int orientation = 1; orientation <= OrientCount[piece]; ++orientation, ++row) {
            const OrientationRow& r = kOrientations[row];
            AddOrientation(r.piece, r.orientation, r.offsets[0], r.offsets[1], r.offsets[2],
                           r.offsets[3], r.offsets[4], r.oddRow);
        }
    }

    // Starting from -1 makes a repeated call refill the same slots instead of appending
    // duplicates; boards added in the meantime drop off the list.
    LastPuzzle = -1;
    for (const BuiltInBoard& b : kBoards) AddPuzzle(b.height, b.width, b.syms, b.name, b.pattern);
}

// Belongs before any AddPuzzle of the caller's own, since the first call empties the list before
// filling it.
void EnsureCatalogue() {
    // A local static is initialised once even when several threads arrive together; the others
    // wait until the tables are filled. If InitTables throws, the next call tries again.
    static const bool initialised = [] {
        InitTables();
        return true;
    }();
    (void)initialised;
}

}  // namespace tessalune

