/*
 * Examines a board's cells as a set of triangles: which turns and reflections map it onto itself,
 * and whether the sizes of its connected parts rule out a covering. Both questions look cells up
 * through a map from position to index in the caller's vector. The covering test splits the cells
 * with PartSizes, then compares each size with what the pieces can add up to.
 */
#include "catalogue/board_shape.h"

#include <algorithm>
#include <functional>
#include <map>

#include "catalogue/board_definition.h"

namespace tessalune {

namespace {

// Orders by line, then by X. Symmetries needs the map and min_element to share this order, since
// it matches the lowest cell of one with the lowest of the other.
struct PositionLess {
    bool operator()(const GridPosition& a, const GridPosition& b) const {
        return a.Line != b.Line ? a.Line < b.Line : a.X < b.X;
    }
};

using PositionIndex = std::map<GridPosition, std::size_t, PositionLess>;

PositionIndex IndexOf(const std::vector<GridPosition>& cells) {
    PositionIndex index;
    for (std::size_t i = 0; i < cells.size(); ++i) index.emplace(cells[i], i);
    return index;
}

}  // namespace

// The identity always comes first, even for an empty board. Image[i] is the index of the cell onto
// which cell i moves.
std::vector<BoardSymmetry> Symmetries(const std::vector<GridPosition>& cells) {
    std::vector<BoardSymmetry> found;
    std::vector<int> identity(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) identity[i] = static_cast<int>(i);
    found.push_back({0, false, identity});
    if (cells.empty()) return found;

    const PositionIndex index = IndexOf(cells);
    const GridPosition lowest = index.begin()->first;
    for (const bool reflect : {false, true})
        for (int turns = 0; turns < 6; ++turns) {
            if (!reflect && turns == 0) continue;
            std::vector<GridPosition> moved;
            moved.reserve(cells.size());
            for (const GridPosition& cell : cells) moved.push_back(Transformed(cell, turns, reflect));
            // A shift keeps the order of cells, so if the moved set fits at all, its lowest cell
            // lands on the board's lowest. That leaves one shift to try per turn and reflection.
            const GridPosition movedLowest = *std::min_element(moved.begin(), moved.end(), PositionLess{});
            // The shift that brings the lowest image onto the lowest cell must
            // be one along the grid: it keeps up triangles up.
            if (movedLowest.Up() != lowest.Up()) continue;
            const int lines = lowest.Line - movedLowest.Line;
            const int xs = lowest.X - movedLowest.X;
            BoardSymmetry symmetry{turns, reflect, {}};
            for (const GridPosition& m : moved) {
                const auto at = index.find({m.Line + lines, m.X + xs});
                if (at == index.end()) break;
                symmetry.Image.push_back(static_cast<int>(at->second));
            }
            // The loop above stops at the first image that falls off the board, so a shorter Image
            // means no symmetry.
            if (symmetry.Image.size() == cells.size()) found.push_back(std::move(symmetry));
        }
    return found;
}

// Flood fill across shared edges; triangles that touch only at a corner count as separate parts.
// The sizes come back largest first.
std::vector<int> PartSizes(const std::vector<GridPosition>& cells) {
    const PositionIndex index = IndexOf(cells);
    std::vector<bool> seen(cells.size(), false);
    std::vector<int> sizes;
    std::vector<std::size_t> stack;
    for (std::size_t start = 0; start < cells.size(); ++start) {
        if (seen[start]) continue;
        seen[start] = true;
        stack.push_back(start);
        int size = 0;
        while (!stack.empty()) {
            const std::size_t at = stack.back();
            stack.pop_back();
            ++size;
            for (const GridPosition& n : EdgeNeighbours(cells[at])) {
                const auto found = index.find(n);
                if (found == index.end() || seen[found->second]) continue;
                // Marked when pushed, not when popped, so a cell reached from two neighbours is
                // counted once.
                seen[found->second] = true;
                stack.push_back(found->second);
            }
        }
        sizes.push_back(size);
    }
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    return sizes;
}

// Returns the size of the largest part that cannot be covered, or 0 if sizes rule none out. 0 does
// not prove that a covering exists.
int UncoverablePart(const BoardDefinition& board) {
    if (HasPieceKinds(board)) return UncoverableKindPart(board);
    for (const int size : PartSizes(board.Cells))
        if (size % PieceCells != 0) return size;
    return 0;
}

int UncoverableKindPart(const BoardDefinition& board) {
    // Pieces placed in advance cover their cells: the parts are those of the
    // cells left, covered by the pieces left.
    const std::vector<GridPosition> cells = CellsLeft(board);
    // The sums of piece sizes that some choice of the pieces makes.
    std::vector<bool> makes(cells.size() + 1, false);
    makes[0] = true;
    for (const PieceKind& kind : KindsLeft(board))
        for (int copy = 0; copy < kind.Copies; ++copy)
            for (std::size_t sum = makes.size(); sum-- > kind.Form.size();)
                if (makes[sum - kind.Form.size()]) makes[sum] = true;
    // Each part is tested against all the pieces left, without sharing them out between parts.
    for (const int size : PartSizes(cells))
        if (!makes[static_cast<std::size_t>(size)]) return size;
    return 0;
}

// {30, 24, 18} gives "30, 24 and 18", {30, 6} gives "30 and 6", and an empty list gives empty
// text.
std::string SizesText(const std::vector<int>& sizes) {
    std::string text;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0) text += i + 1 == sizes.size() ? " and " : ", ";
        text += std::to_string(sizes[i]);
    }
    return text;
}

}  // namespace tessalune
