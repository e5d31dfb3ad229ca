#include "search/exact_cover/kind_turn.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "catalogue/board_transform.h"
#include "search/exact_cover/cell_first_search.h"
#include "search/exact_cover/cell_index.h"
#include "search/turn/walk_random.h"

namespace tessalune {

namespace {

// Enough walks to tell apart trees that differ by half, few enough to cost
// a few milliseconds a board.
constexpr int Walks = 64;

// A placement of the walks costs about as much as three of the search's
// (measured): the walks' tables are built for a few thousand placements.
constexpr double WalkedCost = 3.0;

// What the walks down a board's search tree tell of it.
struct TreeEstimate {
    // The estimated work of the search: the geometric mean of the walks
    // (which ranks trees more steadily than the mean, dominated as that is
    // by rare long walks), a longer window costing as much more a step.
    double Cost = 0.0;
    // The mean of the walks: the placements the search makes, roughly.
    double Placements = 0.0;
    // The placements the walks made themselves.
    double Walked = 0.0;
};

TreeEstimate EstimateTree(const BoardDefinition& board) {
    const PlacementOptions options = PlacementOptionsOf(board);
    const CellFirstTables tables(options, board.Cells);
    WalkRandom random(1);
    TreeEstimate estimate;
    double logSum = 0.0;
    WithCellFirstSearch(options, tables, [&](auto& search) {
        for (int walk = 0; walk < Walks; ++walk) {
            const double placements = search.Probe([&](int n) {
                estimate.Walked += 2 * n;  // each level's placements are made to count them, then to pick one
                return random.Below(n);
            });
            logSum += std::log1p(placements);
            estimate.Placements += placements / Walks;
        }
    });
    estimate.Cost = std::exp(logSum / Walks) * tables.Words;
    return estimate;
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

BoardDefinition TurnedKindBoard(const BoardDefinition& board, int turns) {
    BoardDefinition turned = board;
    if (turns == 0) return turned;
    turned.Cells = TransformedCells(board.Cells, {turns, false});
    // The pieces placed in advance turn with their cells.
    const std::vector<int> image = TransformedIndices(board.Cells, {turns, false});
    const CellIndex index(board.Cells);
    for (PlacedPiece& piece : turned.Placed) {
        for (GridPosition& cell : piece.Cells)
            cell = turned.Cells[static_cast<std::size_t>(image[static_cast<std::size_t>(index.At(cell))])];
        std::sort(piece.Cells.begin(), piece.Cells.end(), SearchOrderLess);
    }
    return turned;
}

BoardDefinition FastestKindTurn(const BoardDefinition& board) {
    BoardDefinition best = board;
    TreeEstimate bestTree{std::numeric_limits<double>::infinity()};
    // A turn that gives a board already estimated (a board with the half
    // turn among its symmetries, say) is that board again.
    std::vector<std::vector<GridPosition>> estimated;
    // The turn to short strips first: it is often the fastest, and a tree
    // that small is searched sooner than the other turns are estimated.
    const int shortStrips = ShortStripTurns(board);
    for (int tried = 0; tried < 6; ++tried) {
        const int turns = (shortStrips + tried) % 6;
        BoardDefinition turned = TurnedKindBoard(board, turns);
        if (board.Placed.empty() && std::find(estimated.begin(), estimated.end(), turned.Cells) != estimated.end())
            continue;
        estimated.push_back(turned.Cells);
        const TreeEstimate tree = EstimateTree(turned);
        if (tree.Cost < bestTree.Cost) {
            bestTree = tree;
            best = std::move(turned);
        }
        if (bestTree.Placements <= WalkedCost * tree.Walked * (5 - tried)) break;
    }
    return best;
}

}  // namespace tessalune
