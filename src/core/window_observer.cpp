/*
 * Turns the path of the search into the board, flags and stacks that TSolver exposes. Those arrays
 * are brought up to date before the window is called; PlacedNearRoot and AfterRemoval then check
 * StopFlag and return true to end the search. onBoard_, used_ and onStacks_ remember what was last
 * written, so that only differences are touched, and a change made to the arrays elsewhere during
 * a search would go unnoticed here.
 */
#include "window_observer.h"

namespace tessalune {

// Board must hold no pieces yet, because onBoardCount_ starts at 0, whereas the flags in PieceUsed
// are read in as they are. NoPlacement in onStacks_ lets the first real write to each entry
// through, whatever an earlier search left there.
TWindowObserver::TWindowObserver(TSolver& solver, TSearchWindow& window, TSearchCursor& cursor,
                                 const TSearchTables& tables, const TSearchPath& path)
    : solver_(solver), window_(window), cursor_(cursor), tables_(tables), path_(path) {
    onStacks_.fill(NoPlacement);
    onBoard_.fill(NoPlacement);
    for (int p = 1; p <= PieceCount; ++p)
        if (solver_.PieceUsed[p]) used_ |= 1u << (p - 1);
}

void TWindowObserver::Lay(TMade made, bool on) {
    const TPlacement& p = PlacementOf(made);
    const int anchor = AnchorOf(made);
    for (const std::int32_t offset : Offsets[p.Piece][p.Orient])
        solver_.Board[anchor + offset] = on ? p.Piece : FreeCell;
}

void TWindowObserver::ShowBoard(int pathDepth, TMade extra) {
    // Keep the placements Board shares with the target, lift the rest top
    // first, then lay the target's.
    std::array<TMade, PieceCount + 1> target;
    for (int d = 1; d <= pathDepth; ++d) target[static_cast<std::size_t>(d)] = PathPlacement(d);
    int count = pathDepth;
    if (extra != NoPlacement) target[static_cast<std::size_t>(++count)] = extra;
    // With A, B, C on the board and A, B, D wanted, same ends at 2, so only C is lifted and D
    // laid.
    int same = 0;
    while (same < onBoardCount_ && same < count &&
           onBoard_[static_cast<std::size_t>(same + 1)] == target[static_cast<std::size_t>(same + 1)])
        ++same;
    // Lifting comes first: a new placement may use cells of an old one, which a later lift would
    // mark free again.
    for (int d = onBoardCount_; d > same; --d) Lay(onBoard_[static_cast<std::size_t>(d)], false);
    for (int d = same + 1; d <= count; ++d) {
        onBoard_[static_cast<std::size_t>(d)] = target[static_cast<std::size_t>(d)];
        Lay(onBoard_[static_cast<std::size_t>(d)], true);
    }
    onBoardCount_ = count;
}

void TWindowObserver::ShowUsed(int pathDepth, TMade extra) {
    unsigned used = AllPieces & ~Node(pathDepth).Unused;
    if (extra != NoPlacement) used |= 1u << (PlacementOf(extra).Piece - 1);
    // Visits just the pieces whose flag changes, lowest first. Going from pieces 1 and 2 (binary
    // 011) to 2 and 3 (110) gives 101: piece 1 is cleared, piece 3 set.
    for (unsigned flip = used ^ used_; flip != 0; flip &= flip - 1) {
        const int piece = std::countr_zero(flip) + 1;
        solver_.PieceUsed[piece] = (used >> (piece - 1) & 1) != 0;
    }
    used_ = used;
}

void TWindowObserver::ShowEntry(int d, TMade made) {
    const auto i = static_cast<std::size_t>(d);
    if (made == NoPlacement || made == onStacks_[i]) return;
    onStacks_[i] = made;
    const TPlacement& p = PlacementOf(made);
    solver_.CellStack[d] = AnchorOf(made);
    solver_.PieceStack[d] = p.Piece;
    solver_.OrientStack[d] = p.Orient;
}

void TWindowObserver::ShowStacks(int depth, TMade aboveTop) {
    for (int d = 1; d <= depth; ++d) ShowEntry(d, PathPlacement(d));
    // The node at this depth may still have placements to try, so LastTriedBy could name one not
    // yet made; the caller supplies the entry instead.
    if (depth < PieceCount) ShowEntry(depth + 1, aboveTop);
    for (int d = depth + 2; d <= PieceCount; ++d) ShowEntry(d, LastTriedBy(d - 1));
}

void TWindowObserver::ShowAfterRemoval(int depth, TMade removed) {
    ShowBoard(depth);
    ShowUsed(depth);
    ShowStacks(depth, removed);
}

bool TWindowObserver::PlacedNearRoot(int depth, int anchor, int via) {
    // The repaint comes when the new piece is on the board but not yet on the
    // stacks. Entries above it are as the last point showed them: since then
    // the search has made placements only on the way down to this one.
    ShowBoard(depth);
    ShowUsed(depth - 1);
    for (int d = 1; d < depth; ++d) ShowEntry(d, PathPlacement(d));
    ShowEntry(depth, TriedBefore(depth, via));
    window_.RepaintBoard();
    if (!solver_.StopFlag) return false;
    // After a stop no later point completes this placement, so its flag and stack entry are
    // written now.
    ShowUsed(depth);
    ShowEntry(depth, Made(anchor, via));
    return true;
}

bool TWindowObserver::Covering(int depth, int anchor, int via) {
    const TMade covering = Made(anchor, via);
    // The last piece is not read from the path, so it goes in as the extra placement on top of
    // depth - 1 others.
    ShowBoard(depth - 1, covering);
    ShowUsed(depth - 1);
    ShowStacks(depth - 1, TriedBefore(depth, via));
    if (depth - 1 < RepaintDepth) window_.RepaintBoard();
    ShowUsed(depth - 1, covering);
    ShowEntry(depth, covering);
    solver_.ShowSolution(window_, cursor_);
    return AfterRemoval(depth - 1, covering);
}

bool TWindowObserver::CoveringAtRoot() {
    ShowBoard(0);
    solver_.ShowSolution(window_, cursor_);
    return false;  // nothing to remove: the pass goes on to the final stop
}

bool TWindowObserver::AfterRemoval(int depth, TMade removed) {
    if (depth < RepaintDepth) {
        ShowAfterRemoval(depth, removed);
        window_.RepaintBoard();
    }
    if (depth < ProcessMessagesDepth) {
        ShowAfterRemoval(depth, removed);
        window_.ProcessMessages();
    } else if (pollCountdown_ == 0) {  // counted down by Removed
        pollCountdown_ = TSolver::EventPollInterval;
        if (window_.EventsDue()) {
            ShowAfterRemoval(depth, removed);
            window_.ProcessMessages();
        }
    }
    if (!solver_.StopFlag) return false;
    // At greater depths the branches above may have written nothing, so a stop needs the arrays
    // brought up to date here.
    ShowAfterRemoval(depth, removed);
    return true;
}

void TWindowObserver::Exhausted() {
    solver_.StopFlag = true;
    ShowBoard(0);
    ShowUsed(0);
    // Every node has been left, the root included, so even entry 1 is the last placement tried.
    for (int d = 1; d <= PieceCount; ++d) ShowEntry(d, LastTriedBy(d - 1));
}

}  // namespace tessalune
