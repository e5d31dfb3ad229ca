#pragma once

// The pieces of a board as kinds: a shape, the orientations a covering may
// give it and how many copies of it there are. Copies of one kind are
// interchangeable: coverings that differ only in which copy lies where are
// one covering.

#include <string>
#include <vector>

#include "catalogue/polyiamonds.h"

namespace tessalune {

constexpr int MaxKindCopies = 64;
constexpr int MaxPiecesOnBoard = 256;  // counting copies
constexpr int MaxDrawnPieceCells = 12;

struct PieceKind {
    std::string Name;
    Shape Form;
    int Copies = 1;
    bool OneSided = false;  // never turned over, whatever the board allows
    bool Drawn = false;     // drawn in the board file rather than named from a family

    friend bool operator==(const PieceKind&, const PieceKind&) = default;
};

// A piece placed on the board in advance: one copy of a kind on these
// cells, which every covering of the board holds.
struct PlacedPiece {
    char Letter = 'a';  // its letter in the board file's drawing
    int Kind = 0;       // index into the board's kinds
    std::vector<GridPosition> Cells;  // in search order

    friend bool operator==(const PlacedPiece&, const PlacedPiece&) = default;
};

// The orientations a covering may give the kind, in the order a search
// tries them: its turns, and where pieces may be turned over (mirror) and
// it is not one-sided, those of its mirror image.
std::vector<Shape> KindOrientations(const PieceKind& kind, bool mirror);

// Adds the kind to the list; where a kind already there takes exactly the
// same orientations, adds its copies to that one instead.
void AddKind(std::vector<PieceKind>& kinds, const PieceKind& kind, bool mirror);

// The pieces counting copies, and the triangles they cover together.
int PieceTotal(const std::vector<PieceKind>& kinds);
int TriangleTotal(const std::vector<PieceKind>& kinds);

// The kinds as a list for people to read: "A x2, one-sided 7-3, P", each
// kind's copies in one item, however many.
std::string KindsText(const std::vector<PieceKind>& kinds);

// The kinds as a board file's "pieces:" value, which reads back as the same
// kinds: each run of kinds that is a whole family of two or more pieces, or
// its one-sided set, in its order and with as many copies of each, named by
// the family ("tetriamonds, pentiamonds x2, P"); copies past what one item
// takes in as many items as they need ("2-1 x64, 2-1 x10").
std::string KindsTextByFamily(const std::vector<PieceKind>& kinds);

// The twelve hexiamonds, each once.
std::vector<PieceKind> HexiamondKinds();

}  // namespace tessalune
