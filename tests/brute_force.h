#pragma once

// Coverings counted the slowest plain way, with nothing of the program's
// search: the board and the pieces as sets of lattice triangles, every
// orientation of a piece found by turning and reflecting it, and every
// covering compared with its images under the board's symmetries.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "grid_geometry.h"

namespace tessalune::testing {

// The triangle in line i, column j of a board file's drawing (up when i + j is even).
Triangle DrawingTriangle(int line, int column);

// The cells of a drawing: "X" a cell.
Shape DrawingShape(const std::vector<std::string>& drawing);

struct BruteForceCount {
    std::int64_t coverings = 0;
    std::int64_t distinct = 0;  // up to the board's turns and reflections
};

// Every covering of the board by the pieces (bit p - 1 for piece p), each
// piece used once, in every orientation.
BruteForceCount CountByBruteForce(const Shape& board, std::uint32_t pieces);

// A piece of a board of any polyiamonds: its triangles, how many copies of
// it there are, and whether a covering may turn it over.
struct KindPiece {
    Shape Form;
    int Copies = 1;
    bool TurnOver = true;
};

// A covering as its placed pieces: each piece's triangles with every
// orientation (normalised) that its kind may take, which tells the kinds
// apart.
using PlacedKind = std::pair<Shape, std::set<Shape>>;
using KindCovering = std::set<PlacedKind>;

struct KindBruteForce {
    BruteForceCount count;
    std::vector<KindCovering> coverings;  // when asked for
};

// Every covering of the board by the pieces, each used exactly its copies
// times. Pieces that take the same orientations are one kind, their copies
// added; copies are interchangeable, so coverings that differ only in which
// copy lies where are one. Distinct counts them up to the board's turns and
// reflections that map each kind's orientations onto those of a kind with
// as many copies.
//
// Pieces placed in advance (fixed) lie where they are in every covering,
// each a copy of its piece, and the rest of the board is covered by the
// copies left; a symmetry then counts only where it also maps each fixed
// piece onto a fixed piece of the kind it maps the piece's kind to.
struct FixedPiece {
    Shape Cells;
    std::size_t Piece = 0;  // index into the pieces
};
KindBruteForce KindCoveringsByBruteForce(const Shape& board, const std::vector<KindPiece>& pieces,
                                         bool keepCoverings = false, const std::vector<FixedPiece>& fixed = {});

}  // namespace tessalune::testing
