/*
 * Grows each free polyiamond of 1 to 8 triangles, groups them into named families and looks pieces
 * up by name. Growth, symmetry tests and naming all rest on comparing normalized shapes, with one
 * order, ShapeLess, choosing canonical forms and sorting families. Families() and the name index
 * are each built on first use and then kept, the index from the families, so pointers handed out
 * stay valid.
 */
#include "catalogue/polyiamonds.h"

#include <algorithm>
#include <map>
#include <set>

#include "catalogue/board_shape.h"
#include "catalogue/board_transform.h"
#include "catalogue/orientation_cells.h"
#include "catalogue/pieces.h"

namespace tessalune {

namespace {

// Orders by strip, then X, triangle by triangle. Names such as "7-12" are places in this order, so
// changing it renames pieces.
bool ShapeLess(const Shape& a, const Shape& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](const GridPosition& p, const GridPosition& q) {
        return p.Line != q.Line ? p.Line < q.Line : p.X < q.X;
    });
}

struct FamilyName {
    const char* Name;
    int Size;
};

// No size may exceed the 8 that BuildFamilies grows to, since it indexes the grown lists by size.
constexpr FamilyName FamilyNames[] = {
    {"moniamonds", 1}, {"diamonds", 2},    {"triamonds", 3},   {"tetriamonds", 4},
    {"pentiamonds", 5}, {"hexiamonds", 6}, {"heptiamonds", 7}, {"octiamonds", 8},
};

// Every free polyiamond of each size up to the largest family's, grown a
// triangle at a time from the moniamond, as canonical shapes.
std::vector<std::vector<Shape>> FreePolyiamonds(std::size_t largest) {
    // Indexed by size, with entry 0 left empty; largest must be at least 1 for the moniamond's
    // entry to exist.
    std::vector<std::vector<Shape>> bySize(largest + 1);
    bySize[1] = {NormalizedShape({{0, 0}})};
    for (std::size_t size = 2; size <= largest; ++size) {
        // The comparator is a function pointer and must be passed in; a default one would be null.
        std::set<Shape, decltype(&ShapeLess)> grown(&ShapeLess);
        // No shape is missed: a connected shape always has a triangle whose removal leaves the
        // rest connected, so it grows from some smaller one.
        for (const Shape& smaller : bySize[size - 1])
            for (const GridPosition& cell : smaller)
                for (const GridPosition& next : EdgeNeighbours(cell)) {
                    if (std::find(smaller.begin(), smaller.end(), next) != smaller.end()) continue;
                    Shape larger = smaller;
                    larger.push_back(next);
                    // Reducing to the canonical form, mirror images included, lets the set drop
                    // the same piece reached by different routes.
                    grown.insert(CanonicalShape(NormalizedShape(larger), true));
                }
        bySize[size].assign(grown.begin(), grown.end());
    }
    return bySize;
}

// The hexiamonds as pieces 1 to 12 of the piece table: their first orientation.
Shape HexiamondForm(int piece) {
    // The anchor must point the way the orientation expects: 10 + 10 is even, an up triangle, 10 +
    // 11 odd, a down one. Normalizing then removes the offset.
    const GridPosition anchor = Pieces().OddRow[piece][1] ? GridPosition{10, 10} : GridPosition{10, 11};
    const auto cells = OrientationCells(piece, 1, anchor);
    return NormalizedShape({cells.begin(), cells.end()});
}

std::vector<PolyiamondFamily> BuildFamilies() {
    const std::vector<std::vector<Shape>> free = FreePolyiamonds(8);
    std::vector<PolyiamondFamily> families;
    for (const FamilyName& name : FamilyNames) {
        PolyiamondFamily family{name.Name, name.Size, {}};
        const std::vector<Shape>& shapes = free[static_cast<std::size_t>(name.Size)];
        // Hexiamonds take form and letter from the piece table; the grown ones serve only as the
        // source of the heptiamonds.
        if (name.Size == PieceCells) {
            for (int piece = 1; piece <= PieceCount; ++piece)
                family.Pieces.push_back({std::string(1, PieceLetter(piece)), HexiamondForm(piece)});
        } else {
            for (std::size_t i = 0; i < shapes.size(); ++i)
                family.Pieces.push_back({std::to_string(name.Size) + "-" + std::to_string(i + 1), shapes[i]});
        }
        families.push_back(std::move(family));
    }
    return families;
}

std::map<std::string, NamedPiece, std::less<>> BuildPiecesByName() {
    std::map<std::string, NamedPiece, std::less<>> byName;
    for (const PolyiamondFamily& family : Families())
        for (const NamedPiece& piece : OneSidedPieces(family)) {
            NamedPiece named = piece;
            named.OneSided = false;  // one-sided only where a set says so
            // The key is the piece's own name, so "7-3" and its image "7-3m" are separate entries.
            byName.emplace(named.Name, named);
        }
    return byName;
}

}  // namespace

Shape NormalizedShape(const std::vector<GridPosition>& cells) { return TransformedCells(cells, BoardTransform{}); }

Shape TransformedShape(const Shape& shape, int turns, bool reflect) {
    return TransformedCells(shape, BoardTransform{turns, reflect});
}

std::vector<Shape> ShapeOrientations(const Shape& shape, bool mirror) {
    std::vector<Shape> orientations;
    for (const bool reflect : {false, true}) {
        if (reflect && !mirror) break;
        for (int turns = 0; turns < 6; ++turns) {
            Shape turned = TransformedShape(shape, turns, reflect);
            // A symmetric shape repeats itself among the turns; normalized shapes compare equal
            // then, and only the first is kept.
            if (std::find(orientations.begin(), orientations.end(), turned) == orientations.end())
                orientations.push_back(std::move(turned));
        }
    }
    return orientations;
}

Shape CanonicalShape(const Shape& shape, bool mirror) {
    const std::vector<Shape> all = ShapeOrientations(shape, mirror);
    // The list is never empty, as the unturned shape always goes in, so there is a least element
    // to read.
    return *std::min_element(all.begin(), all.end(), ShapeLess);
}

bool IsConnected(const std::vector<GridPosition>& cells) { return !cells.empty() && PartSizes(cells).size() == 1; }

bool IsMirrorSymmetric(const Shape& shape) {
    // Both canonical forms leave mirroring out, so they agree only when turning alone brings the
    // image back to the shape.
    return CanonicalShape(shape, false) == CanonicalShape(TransformedShape(shape, 0, true), false);
}

// Needs Line and X from 0 up, as in a normalized shape. Rows end at their last triangle: (0,0),
// (0,1), (1,0) gives "XX" and "X".
std::vector<std::string> ShapeDrawing(const Shape& shape) {
    std::vector<std::string> lines;
    for (const GridPosition& p : shape) {
        const auto line = static_cast<std::size_t>(p.Line);
        const auto column = static_cast<std::size_t>(p.X);
        if (lines.size() <= line) lines.resize(line + 1);
        if (lines[line].size() <= column) lines[line].resize(column + 1, '.');
        lines[line][column] = 'X';
    }
    return lines;
}

const std::vector<PolyiamondFamily>& Families() {
    static const std::vector<PolyiamondFamily> families = BuildFamilies();
    return families;
}

const PolyiamondFamily* FamilyNamed(std::string_view name) {
    for (const PolyiamondFamily& family : Families())
        if (family.Name == name) return &family;
    return nullptr;
}

std::vector<NamedPiece> OneSidedPieces(const PolyiamondFamily& family) {
    std::vector<NamedPiece> pieces;
    for (const NamedPiece& piece : family.Pieces) {
        pieces.push_back({piece.Name, piece.Form, true});
        // A symmetric piece gets no "m" entry, because its image would be the same piece twice.
        if (!IsMirrorSymmetric(piece.Form))
            pieces.push_back({piece.Name + "m", TransformedShape(piece.Form, 0, true), true});
    }
    return pieces;
}

const NamedPiece* PieceNamed(std::string_view name) {
    static const std::map<std::string, NamedPiece, std::less<>> byName = BuildPiecesByName();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

}  // namespace tessalune
