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

namespace {

// Whether the kinds from first on begin with the pieces, in their order,
// each with the copies of the first.
bool RunIsPieces(const std::vector<PieceKind>& kinds, std::size_t first, const std::vector<NamedPiece>& pieces) {
    if (kinds.size() - first < pieces.size()) return false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PieceKind& kind = kinds[first + i];
        if (kind.Drawn || kind.Name != pieces[i].Name || kind.Form != pieces[i].Form ||
            kind.OneSided != pieces[i].OneSided || kind.Copies != kinds[first].Copies)
            return false;
    }
    return true;
}

// The item, with its copies: as many items as the copies need when they
// are more than one item takes ("2-1 x64, 2-1 x10"), which read back as
// one kind of all those copies.
std::string ItemWithCopies(const std::string& item, int copies) {
    std::string text;
    for (; copies > 0; copies -= MaxKindCopies) {
        if (!text.empty()) text += ", ";
        text += item;
        if (copies != 1) text += " x" + std::to_string(std::min(copies, MaxKindCopies));
    }
    return text;
}

}  // namespace

std::string KindsTextByFamily(const std::vector<PieceKind>& kinds) {
    std::string text;
    for (std::size_t k = 0; k < kinds.size();) {
        if (!text.empty()) text += ", ";
        std::size_t run = 1;
        std::string item = (kinds[k].OneSided ? "one-sided " : "") + kinds[k].Name;
        for (const PolyiamondFamily& family : Families()) {
            if (family.Pieces.size() < 2) continue;
            for (const bool oneSided : {false, true}) {
                const std::vector<NamedPiece> pieces = oneSided ? OneSidedPieces(family) : family.Pieces;
                if (run != 1 || !RunIsPieces(kinds, k, pieces)) continue;
                run = pieces.size();
                item = (oneSided ? "one-sided " : "") + family.Name;
            }
        }
        text += ItemWithCopies(item, kinds[k].Copies);
        k += run;
    }
    return text;
}

std::vector<PieceKind> HexiamondKinds() {
    std::vector<PieceKind> kinds;
    for (const NamedPiece& piece : FamilyNamed("hexiamonds")->Pieces) kinds.push_back({piece.Name, piece.Form});
    return kinds;
}

}  // namespace tessalune
