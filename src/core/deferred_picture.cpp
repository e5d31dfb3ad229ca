/*
 * Holds the latest board state until a draw is asked for; keeping another first replaces it, so
 * skipped coverings are never drawn.
 */
#include "deferred_picture.h"

#include "board_drawing.h"

namespace tessalune {

void TDeferredPicture::Keep(const TSolver& solver) {
    kept_.CurPuzzle.Width = solver.CurPuzzle.Width;
    kept_.CurPuzzle.Height = solver.CurPuzzle.Height;
    kept_.Board = solver.Board;
    kept_.CellStack = solver.CellStack;
    pending_ = true;
}

bool TDeferredPicture::DrawPending(TCanvas& canvas) {
    if (!pending_) return false;
    pending_ = false;
    DrawBoard(canvas, kept_);
    return true;
}

}  // namespace tessalune
