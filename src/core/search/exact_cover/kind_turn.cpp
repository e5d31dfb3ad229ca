#include "search/exact_cover/kind_turn.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "catalogue/board_transform.h"
#include "catalogue/polyiamonds.h"
#include "search/exact_cover/cell_first_search.h"
#include "search/exact_cover/cell_index.h"
#include "search/turn/walk_random.h"

namespace tessalune {

namespace {

// Enough walks to tell apart trees that differ by half, few enough to cost
// a few milliseconds a board.
constexpr int Walks = 64;

// Ways of laying a board whose frontiers are this close to the narrowest
// are told apart by walks: the frontier ranks the others well, but not
// the board and its half turn, whose frontiers are alike (measured).
constexpr double FrontierTie = 1.01;

// The work of the board's search as walks down its tree estimate it: the
// geometric mean of the walks (which ranks trees more steadily than the
// mean, dominated as that is by rare long walks), a longer window costing
// as much more a step.
double EstimatedTreeCost(const BoardDefinition& board) {
    const PlacementOptions options = PlacementOptionsOf(board);
    const CellFirstTables tables(options, board.Cells);
    WalkRandom random(1);
    double logSum = 0.0;
    WithCellFirstSearch(options, tables, [&](auto& search) {
        for (int walk = 0; walk < Walks; ++walk)
            logSum += std::log1p(search.Probe([&](int n) { return random.Below(n); }));
    });
    return std::exp(logSum / Walks) * tables.Words;
}

}  // namespace

int ShortStripTurns(const BoardDefinition& board) {
    int best = 0;
    std::pair<int, int> bestStrips{std::numeric_limits<int>::max(), 0};
    for (int turns = 0; turns < 6; ++turns) {
        std::map<int, int> cellsOnLine;
        for (const GridPosition& cell : TransformedCells(board.Cells, {turns, false})) ++cellsOnLine[cell.Line];
        int longest = 0;
        for (const auto& [line, cells] : cellsOnLine) longest = std::max(longest, cells);
        const std::pair<int, int> strips{longest, static_cast<int>(cellsOnLine.size())};
        if (strips < bestStrips) bestStrips = strips, best = turns;
    }
    return best;
}

BoardDefinition TransformedKindBoard(const BoardDefinition& board, const BoardTransform& transform) {
    BoardDefinition moved = board;
    if (transform == BoardTransform{}) return moved;
    moved.Cells = TransformedCells(board.Cells, transform);
    // The pieces placed in advance move with their cells.
    if (!moved.Placed.empty()) {
        const std::vector<int> image = TransformedIndices(board.Cells, transform);
        const CellIndex index(board.Cells);
        for (PlacedPiece& piece : moved.Placed) {
            for (GridPosition& cell : piece.Cells)
                cell = moved.Cells[static_cast<std::size_t>(image[static_cast<std::size_t>(index.At(cell))])];
            std::sort(piece.Cells.begin(), piece.Cells.end(), SearchOrderLess);
        }
    }
    // A piece's orientations are its turns (and their mirror images): its
    // mirror image has those of the board's mirror image. A kind whose
    // orientations hold its mirror image stays as it is, so that the mirror
    // image of a board with such pieces only is the same board again where
    // the board is its own mirror image.
    if (transform.Reflect)
        for (PieceKind& kind : moved.Kinds) {
            const bool turnsOver = board.Mirror && !kind.OneSided;
            if (!turnsOver && !IsMirrorSymmetric(kind.Form))
                kind.Form = NormalizedShape(TransformedShape(kind.Form, 0, true));
        }
    return moved;
}

double FrontierBreadth(const BoardDefinition& board, const std::vector<std::vector<Shape>>& orientations) {
    const std::vector<std::int32_t> furthest = FurthestCellsOfAnchors(board, orientations);
    double breadth = 0.0;
    std::int32_t reach = -1;  // the furthest cell of the options anchored so far
    for (std::size_t cell = 0; cell < furthest.size(); ++cell) {
        breadth += std::max(0, reach - static_cast<std::int32_t>(cell) + 1);
        reach = std::max(reach, furthest[cell]);
    }
    return breadth;
}

BoardDefinition FastestKindTurn(const BoardDefinition& board) {
    struct Way {
        BoardDefinition Board;
        double Breadth;
    };
    std::vector<Way> ways;
    // Turns keep the kinds, and every reflection reflects them alike: two
    // sets of orientations serve all the ways.
    const std::vector<std::vector<Shape>> turned = OrientationsOfKinds(board);
    const std::vector<std::vector<Shape>> reflected = OrientationsOfKinds(TransformedKindBoard(board, {0, true}));
    // A way that gives a board already met (a board with the half turn
    // among its symmetries, say) is that board again.
    for (const BoardTransform& transform : AllBoardTransforms()) {
        BoardDefinition moved = TransformedKindBoard(board, transform);
        if (std::any_of(ways.begin(), ways.end(), [&](const Way& way) { return way.Board == moved; })) continue;
        const double breadth = FrontierBreadth(moved, transform.Reflect ? reflected : turned);
        ways.push_back({std::move(moved), breadth});
    }
    double narrowest = std::numeric_limits<double>::infinity();
    for (const Way& way : ways) narrowest = std::min(narrowest, way.Breadth);
    std::erase_if(ways, [&](const Way& way) { return way.Breadth > narrowest * FrontierTie; });
    if (ways.size() == 1) return std::move(ways.front().Board);
    std::size_t best = 0;
    double bestCost = std::numeric_limits<double>::infinity();
    for (std::size_t w = 0; w < ways.size(); ++w) {
        const double cost = EstimatedTreeCost(ways[w].Board);
        if (cost < bestCost) bestCost = cost, best = w;
    }
    return std::move(ways[best].Board);
}

}  // namespace tessalune
