#include "pieces_command.h"

#include <vector>

#include "catalogue/polyiamonds.h"
#include "message_text.h"
#include "usage_error.h"

namespace tessalune::cli {

namespace {

void PrintPiece(const NamedPiece& piece, std::ostream& out) {
    out << piece.Name << '\n';
    for (const std::string& line : ShapeDrawing(piece.Form)) out << line << '\n';
    out << '\n';
}

void PrintFamily(const PolyiamondFamily& family, bool oneSided, std::ostream& out) {
    const std::vector<NamedPiece> pieces = oneSided ? OneSidedPieces(family) : family.Pieces;
    // Counted handles singular and plural, so a family with one piece of one triangle reads "1
    // piece of 1 triangle".
    out << "# " << (oneSided ? "one-sided " : "") << family.Name << ": " << Counted(static_cast<std::int64_t>(pieces.size()), "piece")
        << " of " << Counted(family.Size, "triangle") << "\n\n";
    for (const NamedPiece& piece : pieces) PrintPiece(piece, out);
}

std::string FamilyNames() {
    std::string names;
    for (const PolyiamondFamily& family : Families()) names += (names.empty() ? "" : ", ") + family.Name;
    return names;
}

}  // namespace

void PrintPieces(const std::string& name, bool oneSided, std::ostream& out) {
    if (name.empty()) {
        for (const PolyiamondFamily& family : Families()) PrintFamily(family, oneSided, out);
        return;
    }
    if (const PolyiamondFamily* family = FamilyNamed(name)) {
        PrintFamily(*family, oneSided, out);
        return;
    }
    if (const NamedPiece* piece = PieceNamed(name)) {
        if (!oneSided) {
            PrintPiece(*piece, out);
            return;
        }
        // The piece of the one-sided set and its mirror image, where that
        // is another piece of the set.
        const Shape free = CanonicalShape(piece->Form, true);
        for (const PolyiamondFamily& family : Families())
            if (family.Size == static_cast<int>(piece->Form.size()))
                for (const NamedPiece& sided : OneSidedPieces(family))
                    if (CanonicalShape(sided.Form, true) == free) PrintPiece(sided, out);
        return;
    }
    throw UsageError("no family or piece is named " + Quoted(name) + " (the families: " + FamilyNames() + ")");
}

}  // namespace tessalune::cli
