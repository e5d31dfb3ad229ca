/*
 * Works out the orientations a kind of piece may take, and merges, totals and prints lists of
 * kinds. AddKind relies on KindOrientations to decide whether two kinds are the same piece. One
 * list needs the same mirror value throughout, since that value changes which kinds match.
 */
#include "catalogue/piece_kinds.h"

#include <algorithm>

namespace tessalune {

namespace {

// Order is ignored: equal sizes and one-way containment prove equality as long as neither list
// repeats a shape.
bool SameOrientations(std::vector<Shape> a, std::vector<Shape> b) {
    if (a.size() != b.size()) return false;
    for (const Shape& shape : a)
        if (std::find(b.begin(), b.end(), shape) == b.end()) return false;
    return true;
}

}  // namespace

std::vector<Shape> KindOrientations(const PieceKind& kind, bool mirror) {
    return ShapeOrientations(kind.Form, mirror && !kind.OneSided);
}

void AddKind(std::vector<PieceKind>& kinds, const PieceKind& kind, bool mirror) {
    const std::vector<Shape> orientations = KindOrientations(kind, mirror);
    for (PieceKind& known : kinds)
        if (SameOrientations(KindOrientations(known, mirror), orientations)) {
            // The entry already there keeps its Name and OneSided. Without mirror, a one-sided and
            // a plain kind of one form merge here.
            known.Copies += kind.Copies;
            return;
        }
    kinds.push_back(kind);
}

int PieceTotal(const std::vector<PieceKind>& kinds) {
    int total = 0;
    for (const PieceKind& kind : kinds) total += kind.Copies;
    return total;
}

int TriangleTotal(const std::vector<PieceKind>& kinds) {
    int total = 0;
    for (const PieceKind& kind : kinds) total += kind.Copies * static_cast<int>(kind.Form.size());
    return total;
}

std::string KindsText(const std::vector<PieceKind>& kinds) {
    std::string text;
    for (const PieceKind& kind : kinds) {
        if (!text.empty()) text += ", ";
        if (kind.OneSided) text += "one-sided ";
        text += kind.Name;
        if (kind.Copies != 1) text += " x" + std::to_string(kind.Copies);
    }
    return text;
}

std::vector<PieceKind> HexiamondKinds() {
    std::vector<PieceKind> kinds;
    for (const NamedPiece& piece : FamilyNamed("hexiamonds")->Pieces) kinds.push_back({piece.Name, piece.Form});
    return kinds;
}

}  // namespace tessalune
