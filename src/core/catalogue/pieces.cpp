/*
 * Holds the shape of every piece orientation as a flat list of rows and unpacks it once into a
 * table looked up by piece and orientation. The rows and the count per piece are two separate
 * lists that must agree, because the unpacking takes as many rows for a piece as its count says.
 * The remaining functions work on bit sets in which bit n - 1 stands for piece or orientation n,
 * so numbers from 1 shift down by one.
 */
#include "catalogue/pieces.h"

#include <algorithm>
#include <bit>

namespace tessalune {

namespace {

// One orientation as distances in cell numbers from its anchor, in a pattern with rows of ten. For
// example, offsets 10, 11, 20, 21, 31 from a down anchor at cell 44 cover cells 44, 54, 55, 64, 65
// and 75.
struct OrientationRow {
    int piece;
    int orientation;
    // True when the anchor lies in an odd row and so points up. The same offsets from an anchor of
    // the other kind would give a different shape.
    bool oddRow;
    // The five cells besides the anchor, ascending and all positive, so the anchor is the first
    // cell of the piece in search order.
    std::array<int, 5> offsets;
};

// The 94 orientations. Within each piece, orientation j + 1 is orientation j
// turned 60 degrees clockwise; pieces without mirror symmetry list the six
// turns of the shape, then the six turns of its mirror image. The search
// tries them in this order, so the order decides the order of the coverings.
constexpr OrientationRow Orientations[] = {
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

// Indexed by piece - 1. A shape with no symmetry has 12 orientations, and symmetry lowers the
// number, down to 1 for piece 5, which every turn leaves unchanged. The counts add up to the 94
// rows above; adding or removing a row means changing its count too.
constexpr std::int32_t OrientationCountOf[PieceCount] = {6, 6, 3, 6, 1, 12, 6, 12, 6, 12, 12, 12};

}  // namespace

const PieceTable& Pieces() {
    // Built on the first call and shared from then on; initialising a local static is thread-safe,
    // and the reference stays valid for later callers.
    static const PieceTable table = [] {
        PieceTable t;
        int row = 0;
        for (int piece = 1; piece <= PieceCount; ++piece) {
            t.OrientCount[piece] = OrientationCountOf[piece - 1];
            // The row index runs on from piece to piece: piece 1 takes rows 0 to 5, piece 2 rows 6
            // to 11, piece 3 rows 12 to 14. A count that is too large would take rows of the next
            // piece and at the end read past the list.
            for (int orientation = 1; orientation <= t.OrientCount[piece]; ++orientation, ++row) {
                const OrientationRow& r = Orientations[row];
                const auto& o = r.offsets;
                // Slot 0 is the anchor itself at offset 0, which is why OrientationCells returns
                // the anchor first.
                t.Offsets[r.piece][r.orientation] = {0, o[0], o[1], o[2], o[3], o[4]};
                t.OddRow[r.piece][r.orientation] = r.oddRow;
            }
        }
        return t;
    }();
    return table;
}

int PieceCountOf(PieceSet pieces) { return std::popcount(pieces); }

// Turns "the first n orientations" into a bit set for each piece: a count of 3 gives binary 111,
// orientations 1 to 3.
OrientationSets SetsOfCounts(const OrientationCounts& counts) {
    OrientationSets sets{};
    for (int piece = 1; piece <= PieceCount; ++piece) {
        // Clamping keeps the shift below in range; a negative count becomes 0 and yields an empty
        // set.
        const int count = std::clamp<int>(counts[piece], 0, MaxOrientations);
        sets[piece] = static_cast<std::uint16_t>((1u << count) - 1);
    }
    return sets;
}

std::string PieceLetters(PieceSet pieces) {
    std::string letters;
    for (int piece = 1; piece <= PieceCount; ++piece)
        if ((pieces >> (piece - 1) & 1) != 0) {
            // The space goes before each letter but the first, so none trails and an empty set
            // gives an empty string.
            if (!letters.empty()) letters += ' ';
            letters += PieceLetter(piece);
        }
    return letters;
}

}  // namespace tessalune
