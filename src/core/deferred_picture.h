#pragma once

// A board picture that is drawn only when it is needed: keeping the state it
// is drawn from costs a copy, so a window can take every covering a fast
// search finds and draw just the ones that get shown.

#include "canvas.h"
#include "solver.h"

namespace tessalune {

class TDeferredPicture {
public:
    // Keeps what the drawing reads from the solver as it is now: CurPuzzle's
    // Width and Height, Board and CellStack. Allocates nothing.
    void Keep(const TSolver& solver);

    // A kept state that is not drawn yet.
    bool Pending() const { return pending_; }

    // Draws the kept state onto the canvas, once; false when nothing was pending.
    bool DrawPending(TCanvas& canvas);

private:
    TSolver kept_;  // only the parts the drawing reads are kept
    bool pending_ = false;
};

}  // namespace tessalune
