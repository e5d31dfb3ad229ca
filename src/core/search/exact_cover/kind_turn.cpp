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

// The estimated work of the board's search: the geometric mean of the
// walks (which ranks trees more steadily than the mean, dominated as that
// is by rare long walks), a longer window costing as much more a step.
double EstimatedCost(const BoardDefinition& board) {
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
    double bestCost = std::numeric_limits<double>::infinity();
    // A turn that gives a board already estimated (a board with the half
    // turn among its symmetries, say) is that board again.
    std::vector<std::vector<GridPosition>> estimated;
    for (int turns = 0; turns < 6; ++turns) {
        std::vector<GridPosition> cells = TransformedCells(board.Cells, {turns, false});
        if (board.Placed.empty() && std::find(estimated.begin(), estimated.end(), cells) != estimated.end()) continue;
        estimated.push_back(std::move(cells));
        BoardDefinition turned = TurnedKindBoard(board, turns);
        const double cost = EstimatedCost(turned);
        if (cost < bestCost) {
            bestCost = cost;
            best = std::move(turned);
        }
    }
    return best;
}

}  // namespace tessalune
