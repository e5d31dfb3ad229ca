/*
 * Counts a board's coverings by plain backtracking: it fills the first empty cell with the first
 * unused piece that fits, and takes the last piece back when none does. The board is first
 * flattened into one array of rows and the piece offsets are converted to that row length, so a
 * fit test is only a few array reads. One loop then goes both down and back, with stacks holding
 * what was placed.
 */
#include "plain_pass_loop.h"

#include <algorithm>
#include <vector>

namespace tessalune::bench {

std::int64_t PlainPassLoopCount(const BoardDefinition& board) {
    // The empty board has one covering, and front() below needs a cell.
    if (board.Cells.empty()) return 1;
    // The cells numbered as in a pattern: two rows a strip, down triangles
    // first, each row as long as the board's widest and three numbers more,
    // so that no piece reaches from one row into the next.
    const int firstLine = board.Cells.front().Line;
    int lowColumn = 1 << 20, highColumn = -(1 << 20), lastRow = 0;
    const auto columnOf = [](const GridPosition& p) { return (p.X + p.Line - (p.Up() ? 0 : 1)) / 2; };
    for (const GridPosition& p : board.Cells) {
        lowColumn = std::min(lowColumn, columnOf(p));
        highColumn = std::max(highColumn, columnOf(p));
        // Rows count from the first cell's strip, so the list must begin with the lowest Line.
        lastRow = std::max(lastRow, 2 * (p.Line - firstLine) + 1);
    }
    const int rowLength = highColumn - lowColumn + 4;
    const int margin = 6 * rowLength;  // a piece reaches at most five rows on
    // Here -1 marks places off the board, 0 an empty cell, and other values the covering piece.
    // Since -1 is not 0, the fit test needs no bounds check.
    std::vector<int> cells(static_cast<std::size_t>((lastRow + 1) * rowLength + 2 * margin), -1);
    int lastCell = 0;
    for (const GridPosition& p : board.Cells) {
        const int k = margin + 2 * (p.Line - firstLine) * rowLength + (p.Up() ? rowLength : 0) + columnOf(p) - lowColumn;
        cells[static_cast<std::size_t>(k)] = 0;
        lastCell = std::max(lastCell, k);
    }
    // The orientation table's offsets, from rows of ten to rows of this length.
    const PieceTable& pieces = Pieces();
    const OrientationCounts orientCount = SearchedOrientations(board);
    int offsets[13][13][6];
    int counts[13];
    for (int p = 1; p <= 12; ++p) {
        counts[p] = (board.Pieces >> (p - 1) & 1) != 0 ? std::clamp<int>(orientCount[p], 0, 12) : 0;
        for (int o = 1; o <= counts[p]; ++o)
            for (int s = 0; s < 6; ++s) {
                const int offset = pieces.Offsets[p][o][static_cast<std::size_t>(s)];
                // Rounds to the nearest row, so a step to the left stays one: offset 8 is one row
                // on and two columns back, which in rows of 11 becomes 9.
                const int rows = (offset + 5) / 10;
                offsets[p][o][s] = rows * rowLength + offset - 10 * rows;
            }
    }

    bool used[13] = {};
    int pieceStack[13] = {}, orientStack[13] = {}, cellStack[13] = {};
    int curCell = margin, depth = 0, curPiece = 1, curOrient = 0;
    std::int64_t count = 0;
    const auto odd = [&](int k) { return ((k - margin) / rowLength) % 2 != 0; };
    for (;;) {
        while (curCell < lastCell && cells[static_cast<std::size_t>(curCell)] != 0) ++curCell;
        bool fits = false;
        // A covering is complete without a look at lastCell: pieces take six cells, so if the
        // board's size is a multiple of six, that cell cannot be left alone.
        if (curCell < lastCell) {
            const bool cellOdd = odd(curCell);
            while (curPiece <= 12 && !fits) {
                while (curOrient < counts[curPiece] && !fits) {
                    ++curOrient;
                    if (pieces.OddRow[curPiece][curOrient] != cellOdd) continue;
                    fits = true;
                    for (int s = 1; s < 6 && fits; ++s)
                        fits = cells[static_cast<std::size_t>(curCell + offsets[curPiece][curOrient][s])] == 0;
                }
                if (!fits) {
                    do ++curPiece;
                    while (curPiece <= 12 && used[curPiece]);
                    curOrient = 0;
                }
            }
        } else {
            // fits stays false, so the last piece is taken back and the search goes on.
            ++count;
        }
        if (fits) {
            for (int s = 0; s < 6; ++s) cells[static_cast<std::size_t>(curCell + offsets[curPiece][curOrient][s])] = curPiece;
            used[curPiece] = true;
            ++depth;
            cellStack[depth] = curCell;
            pieceStack[depth] = curPiece;
            orientStack[depth] = curOrient;
            curPiece = 1;
            while (curPiece <= 12 && used[curPiece]) ++curPiece;
            curOrient = 0;
        } else if (depth > 0) {
            // The loop raises curOrient before testing, so the search resumes with the orientation
            // after this one.
            curOrient = orientStack[depth];
            curPiece = pieceStack[depth];
            curCell = cellStack[depth];
            --depth;
            used[curPiece] = false;
            for (int s = 0; s < 6; ++s) cells[static_cast<std::size_t>(curCell + offsets[curPiece][curOrient][s])] = 0;
        } else {
            return count;
        }
    }
}

}  // namespace tessalune::bench
