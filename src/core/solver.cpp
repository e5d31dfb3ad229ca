/*
 * Runs a search of the puzzle chosen in a window, from reading the board pattern to handing the
 * controls back. Solve calls StartSearch, SearchLoop and EndSearch in that order and passes one
 * cursor record through them. SearchLoop relies on the puzzle, orientation counts and cleared
 * flags that StartSearch leaves in the solver.
 */
#include "solver.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "window_observer.h"

namespace tessalune {

std::string SolutionCaption(std::int32_t count) { return "Opl. " + std::to_string(count); }

void TSolver::StartSearch(TSearchWindow& window, TSearchCursor& c) {
    // The index is tested before anything changes, so a bad one leaves the board, the screen
    // cursor and the buttons alone.
    const int index = window.SelectedPuzzle();
    if (index < 0 || index > LastPuzzle)
        throw std::out_of_range("no board with index " + std::to_string(index));

    Board.Fill(OutsideCell);
    CurPuzzle = PuzzleDefs[index];
    const std::string& pattern = CurPuzzle.Pattern;
    for (int p = 1; p <= static_cast<int>(pattern.size()); ++p) {
        if (pattern[static_cast<std::size_t>(p - 1)] == 'X') {
            // Positions count from 1: the pattern "-XX-" frees cells 2 and 3 and ends with
            // LastCell at 3.
            Board[p] = FreeCell;
            LastCell = p;
        }
    }
    window.DrawBoard(*this);
    // Must be set before SearchLoop, which builds its tables from these counts.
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

// With CurPiece 3 and pieces 4 and 5 in use it moves to 6. With none left it stops at PieceCount +
// 1, and testing that bound first keeps PieceUsed from being read there.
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
    if (StopFlag) return;
    // The bitboard search works on these; Board, the stacks and PieceUsed are
    // brought up to date from them whenever the window can look.
    struct TWork {
        TSearchTables Tables;
        TSearchPath Path;
        TDeadEnds DeadEnds;
    };
    const auto work = std::make_unique<TWork>();
    work->Tables.Build(CurPuzzle.Pattern, OrientCount);
    TWindowObserver observer(*this, window, c, work->Tables, work->Path);
    RunSearch(work->Tables, work->Path, work->DeadEnds, observer);
}

void TSolver::EndSearch(TSearchWindow& window, const TSearchCursor& c) {
    window.SetScreenCursor(c.SavedCursor);
    window.ShowMessage("Ready");
    window.SetStartEnabled(true);
    window.SetStopEnabled(false);
}

void TSolver::Solve(TSearchWindow& window) {
    TSearchCursor cursor;
    // Stays outside the try: when it throws on a bad index, SavedCursor has not been filled and
    // there is nothing to restore.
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
