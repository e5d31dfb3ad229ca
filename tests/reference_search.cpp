/*
 * Searches a board by plain backtracking: it goes to the first free cell, tries pieces and
 * orientations in number order, places the first that fits, and takes the last piece back when
 * none does. The three stacks remember each placement, so that a removal can resume just after it.
 * Along the way it collects the coverings and, if asked, hashes of the state at fixed points. The
 * order of tries and the moment of each record are part of the result, so changing either changes
 * what other searches are compared with.
 */
#include "reference_search.h"

#include <algorithm>

#include "pattern_cells.h"
#include "catalogue/pieces.h"

namespace tessalune::testing {

ReferenceRun RunReference(const BoardDefinition& def, bool withTrace) {
    ReferenceRun run;
    const PieceTable& pieces = Pieces();
    const auto& Offsets = pieces.Offsets;
    const auto& OddRow = pieces.OddRow;

    // A plain array shifted so that the first cell of the grid is index 0.
    // The board's hash follows every write.
    constexpr int Shift = -FirstGridCell;
    // Cell -30 is index 0 and cell 1 is index 31. A cell holds -1 off the board, 0 when free, else
    // its piece, so one test against 0 rejects both covered and outside cells.
    int cells[LastGridCell + Shift + 1];
    for (int& c : cells) c = -1;
    std::uint64_t boardHash = 0;
    for (int k = FirstGridCell; k <= LastGridCell; ++k) boardHash += BoardCellKey(k, -1);
    auto at = [&cells](int k) -> int { return cells[k + Shift]; };
    auto set = [&cells, &boardHash](int k, int value) {
        // Takes out the old key and adds the new one, wrapping as unsigned numbers do; it must run
        // before the cell is overwritten.
        boardHash += BoardCellKey(k, value) - BoardCellKey(k, cells[k + Shift]);
        cells[k + Shift] = value;
    };
    int lastCell = 0;
    for (int p = 1; p <= static_cast<int>(def.Pattern.size()); ++p)
        if (def.Pattern[static_cast<std::size_t>(p - 1)] == 'X') {
            set(p, 0);
            lastCell = p;
        }
    // A piece the board leaves out has no orientation to try; Syms 0 means
    // every orientation of piece 10.
    int orientCount[13];
    for (int p = 1; p <= 12; ++p) orientCount[p] = (def.Pieces >> (p - 1) & 1) != 0 ? pieces.OrientCount[p] : 0;
    // With Syms 3, only orientations 1 to 3 of this piece are tried. The second test keeps a piece
    // that the board leaves out at 0.
    if (def.Syms != 0 && orientCount[SymmetryPiece] != 0) orientCount[SymmetryPiece] = std::min(def.Syms, 12);

    bool used[13] = {};
    int pieceStack[13] = {}, orientStack[13] = {}, cellStack[13] = {};
    int curCell = 1, depth = 0, curPiece = 1, curOrient = 0, solutionCount = 0;
    bool stop = false;

    // Moves to the next unused piece, or to 13 when none is left. Orientation 0 means none tried
    // yet, as the search counts up before it tests.
    auto nextPiece = [&] {
        do ++curPiece;
        while (curPiece <= 12 && used[curPiece]);
        curOrient = 0;
    };
    // Copies the whole stacks, entries above depth included, since NextHash reads one of them. It
    // leaves coveredCells at 0, which is why record is told pieceAhead instead of asking
    // PieceAhead.
    auto observe = [&] {
        ObservedState s;
        s.board = boardHash;
        for (int p = 1; p <= 12; ++p)
            if (used[p]) s.used |= 1u << (p - 1);
        s.solutionCount = solutionCount;
        for (int d = 1; d <= 12; ++d) s.stack[static_cast<std::size_t>(d)] = {pieceStack[d], orientStack[d], cellStack[d]};
        return s;
    };
    auto record = [&](TraceKind kind, bool pieceAhead) {
        if (!withTrace) return;
        const ObservedState s = observe();
        run.trace.push_back({kind, s.Hash(), s.NextHash(), pieceAhead});
    };

    while (!stop) {
        while (curCell < lastCell && at(curCell) != 0) ++curCell;
        const bool cellOdd = (curCell / RowLength) % 2 > 0;
        bool fits = false;
        if (curCell < lastCell) {
            while (curPiece <= 12 && !fits) {
                while (curOrient < orientCount[curPiece] && !fits) {
                    ++curOrient;
                    // An orientation fits only cells of its own parity, so the others are passed
                    // over without looking at the board.
                    if (OddRow[curPiece][curOrient] == cellOdd) {
                        fits = true;
                        for (int k = 1; k <= 5; ++k)
                            if (at(curCell + Offsets[curPiece][curOrient][static_cast<std::size_t>(k)]) != 0) {
                                fits = false;
                                break;
                            }
                    }
                }
                if (!fits) nextPiece();
            }
        } else {
            // Reached when no cell before lastCell is free. Pieces cover six cells each, so on a
            // board with a multiple of six cells the last one cannot be the only one left. As fits
            // stays false, the search then takes back a piece and goes on to the next covering.
            ++solutionCount;
            std::string text = def.Pattern;
            for (int p = 1; p <= static_cast<int>(text.size()); ++p)
                if (text[static_cast<std::size_t>(p - 1)] == 'X')
                    text[static_cast<std::size_t>(p - 1)] = static_cast<char>('A' + at(p) - 1);
            run.coverings.push_back(text);
            record(TraceKind::Covering, false);
        }
        if (fits) {
            for (int k = 0; k <= 5; ++k) set(curCell + Offsets[curPiece][curOrient][static_cast<std::size_t>(k)], curPiece);
            // Recorded between painting the cells and marking the piece used: the board hash has
            // the new piece, while the used set and the stacks do not.
            if (depth < 3) record(TraceKind::Top, true);
            used[curPiece] = true;
            ++depth;
            cellStack[depth] = curCell;
            pieceStack[depth] = curPiece;
            orientStack[depth] = curOrient;
            curPiece = 0;
            nextPiece();
        } else if (depth > 0) {
            // Restores the placement with its orientation unchanged, so the next pass goes on with
            // the one after it. The stack entry is not cleared and becomes the entry that NextHash
            // reads.
            curOrient = orientStack[depth];
            curPiece = pieceStack[depth];
            curCell = cellStack[depth];
            --depth;
            used[curPiece] = false;
            for (int k = 0; k <= 5; ++k) set(curCell + Offsets[curPiece][curOrient][static_cast<std::size_t>(k)], 0);
            if (depth < 3) record(TraceKind::Top, false);
            // A removal that leaves 2 pieces records Top and then Progress, one that leaves 5 only
            // Progress, one that leaves 6 nothing.
            if (depth < 6) record(TraceKind::Progress, false);
        } else {
            // Nothing fits and no piece is left to take back, so every choice for the first cell
            // has been tried.
            stop = true;
        }
    }
    run.final = observe();
    return run;
}

std::vector<std::string> ReferenceCoverings(const BoardDefinition& board) {
    return RunReference(board, false).coverings;
}

}  // namespace tessalune::testing
