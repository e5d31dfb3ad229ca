#include "solver.h"

#include <stdexcept>
#include <string>

#include "grid.h"

namespace tessalune {

namespace {

// Window work is rationed by depth: repaints only near the root, event
// processing only when a removal leaves fewer than six pieces.
constexpr int RepaintDepth = 3;
constexpr int ProcessMessagesDepth = 6;

}  // namespace

std::string SolutionCaption(std::int32_t count) { return "Opl. " + std::to_string(count); }

void TSolver::StartSearch(TSearchWindow& window, TSearchCursor& c) {
    const int index = window.SelectedPuzzle();
    if (index < 0 || index > LastPuzzle)
        throw std::out_of_range("no board with index " + std::to_string(index));

    Board.Fill(OutsideCell);
    CurPuzzle = PuzzleDefs[index];
    const std::string& pattern = CurPuzzle.Pattern;
    for (int p = 1; p <= static_cast<int>(pattern.size()); ++p) {
        if (pattern[static_cast<std::size_t>(p - 1)] == 'X') {
            Board[p] = FreeCell;
            LastCell = p;
        }
    }
    window.DrawBoard(*this);
    OrientCount[SymmetryPiece] = CurPuzzle.Syms;
    PieceUsed.Fill(false);

    c.CurCell = 1;
    c.Depth = 0;
    c.CurOrient = 0;
    c.CurPiece = 1;

    c.SavedCursor = window.ScreenCursor();
    window.SetScreenCursor(crHourGlass);
    window.SetStartEnabled(false);
    window.SetStopEnabled(true);
    StopFlag = false;
    SolutionCount = 0;
}

void TSolver::NextPiece(TSearchCursor& c) const {
    do {
        ++c.CurPiece;
    } while (c.CurPiece <= PieceCount && PieceUsed[c.CurPiece]);
    c.CurOrient = 0;
}

void TSolver::ShowSolution(TSearchWindow& window, TSearchCursor&) {
    ++SolutionCount;
    window.DrawBoard(*this);
    const std::string caption = SolutionCaption(SolutionCount);
    window.SetSolutionCaption(caption);
    if (window.NonStop()) return;
    window.ShowSolutionDialog(caption);
}

void TSolver::SearchLoop(TSearchWindow& window, TSearchCursor& c) {
    while (!StopFlag) {
        while (c.CurCell < LastCell && Board[c.CurCell] != FreeCell) ++c.CurCell;
        c.CellOdd = CellOdd(c.CurCell);
        c.Fits = false;

        if (c.CurCell < LastCell) {
            while (c.CurPiece <= PieceCount && !c.Fits) {
                while (c.CurOrient < OrientCount[c.CurPiece] && !c.Fits) {
                    ++c.CurOrient;
                    if (OddRow[c.CurPiece][c.CurOrient] == c.CellOdd) {
                        const TOrientationOffsets& offsets = Offsets[c.CurPiece][c.CurOrient];
                        c.Fits = true;
                        for (int k = 1; k < PieceCells; ++k) {
                            if (Board[c.CurCell + offsets[k]] != FreeCell) {
                                c.Fits = false;
                                break;
                            }
                        }
                    }
                }
                if (!c.Fits) NextPiece(c);
            }
        } else {
            ShowSolution(window, c);
        }

        if (c.Fits) {
            for (const std::int32_t offset : Offsets[c.CurPiece][c.CurOrient])
                Board[c.CurCell + offset] = c.CurPiece;
            if (c.Depth < RepaintDepth) window.RepaintBoard();
            PieceUsed[c.CurPiece] = true;
            ++c.Depth;
            CellStack[c.Depth] = c.CurCell;
            PieceStack[c.Depth] = c.CurPiece;
            OrientStack[c.Depth] = c.CurOrient;
            c.CurPiece = 0;
            NextPiece(c);
        } else if (c.Depth > 0) {
            c.CurOrient = OrientStack[c.Depth];
            c.CurPiece = PieceStack[c.Depth];
            c.CurCell = CellStack[c.Depth];
            --c.Depth;
            PieceUsed[c.CurPiece] = false;
            for (const std::int32_t offset : Offsets[c.CurPiece][c.CurOrient])
                Board[c.CurCell + offset] = FreeCell;
            if (c.Depth < RepaintDepth) window.RepaintBoard();
            if (c.Depth < ProcessMessagesDepth) window.ProcessMessages();
        } else {
            StopFlag = true;
        }
    }
}

void TSolver::EndSearch(TSearchWindow& window, const TSearchCursor& c) {
    window.SetScreenCursor(c.SavedCursor);
    window.ShowMessage("Ready");
    window.SetStartEnabled(true);
    window.SetStopEnabled(false);
}

void TSolver::Solve(TSearchWindow& window) {
    TSearchCursor cursor;
    StartSearch(window, cursor);
    // The window is put back to its idle state however the loop ends; an
    // error from the loop then goes on to the caller.
    try {
        SearchLoop(window, cursor);
    } catch (...) {
        EndSearch(window, cursor);
        throw;
    }
    EndSearch(window, cursor);
}

}  // namespace tessalune
