#include "window_observer.h"

#include <algorithm>

namespace tessalune {

TWindowObserver::TWindowObserver(TSolver& solver, TSearchWindow& window, TSearchCursor& cursor,
                                 const TSearchTables& tables, const TSearchPath& path)
    : solver_(solver), window_(window), cursor_(cursor), tables_(tables), path_(path) {
    made_.fill(NoPlacement);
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

void TWindowObserver::Show(int pathDepth, int stackDepth, TMade extra) {
    // Board: keep the placements it shares with the target, lift the rest
    // top first, then lay the target's.
    std::array<TMade, PieceCount + 1> target;
    for (int d = 1; d <= pathDepth; ++d)
        target[static_cast<std::size_t>(d)] =
            Made(path_[static_cast<std::size_t>(d - 1)].Cell, path_[static_cast<std::size_t>(d)].Via);
    int count = pathDepth;
    if (extra != NoPlacement) target[static_cast<std::size_t>(++count)] = extra;
    int same = 0;
    while (same < onBoardCount_ && same < count &&
           onBoard_[static_cast<std::size_t>(same + 1)] == target[static_cast<std::size_t>(same + 1)])
        ++same;
    for (int d = onBoardCount_; d > same; --d) Lay(onBoard_[static_cast<std::size_t>(d)], false);
    for (int d = same + 1; d <= count; ++d) {
        onBoard_[static_cast<std::size_t>(d)] = target[static_cast<std::size_t>(d)];
        Lay(onBoard_[static_cast<std::size_t>(d)], true);
    }
    onBoardCount_ = count;

    // The stacks: made_ holds the path for the entries up to the top.
    for (int d = 1; d <= PieceCount; ++d) {
        const TMade entry = made_[static_cast<std::size_t>(d)];
        // Nothing made at this depth yet in this search: the entry keeps its old value.
        if (entry == onStacks_[static_cast<std::size_t>(d)]) continue;
        onStacks_[static_cast<std::size_t>(d)] = entry;
        const TPlacement& p = PlacementOf(entry);
        solver_.CellStack[d] = AnchorOf(entry);
        solver_.PieceStack[d] = p.Piece;
        solver_.OrientStack[d] = p.Orient;
    }

    unsigned used = AllPieces & ~path_[static_cast<std::size_t>(std::min(stackDepth, pathDepth))].Unused;
    if (stackDepth > pathDepth) used |= 1u << (PlacementOf(extra).Piece - 1);
    for (unsigned flip = used ^ used_; flip != 0; flip &= flip - 1) {
        const int piece = std::countr_zero(flip) + 1;
        solver_.PieceUsed[piece] = (used >> (piece - 1) & 1) != 0;
    }
    used_ = used;
}

bool TWindowObserver::Stopped(int depth) {
    if (!solver_.StopFlag) return false;
    Show(depth, depth);
    return true;
}

bool TWindowObserver::PlacedNearRoot(int depth, int anchor, int via) {
    // The repaint comes when the new piece is on the board but not yet on the stacks.
    NoteTriedBefore(depth, via);
    Show(depth, depth - 1);
    window_.RepaintBoard();
    Record(depth, anchor, via);
    return Stopped(depth);
}

bool TWindowObserver::Covering(int depth, int anchor, int via) {
    const TMade covering = Made(anchor, via);
    if (depth - 1 < RepaintDepth) {
        NoteTriedBefore(depth, via);
        Show(depth - 1, depth - 1, covering);
        window_.RepaintBoard();
    }
    Record(depth, anchor, via);
    Show(depth - 1, depth, covering);
    solver_.ShowSolution(window_, cursor_);
    return AfterRemoval(depth - 1);
}

bool TWindowObserver::CoveringAtRoot() {
    Show(0, 0);
    solver_.ShowSolution(window_, cursor_);
    return false;  // nothing to remove: the pass goes on to the final stop
}

bool TWindowObserver::AfterRemoval(int depth) {
    if (depth < RepaintDepth) {
        Show(depth, depth);
        window_.RepaintBoard();
    }
    if (depth < ProcessMessagesDepth) {
        Show(depth, depth);
        window_.ProcessMessages();
    } else if (pollCountdown_ == 0) {  // counted down by Removed
        pollCountdown_ = TSolver::EventPollInterval;
        if (window_.EventsDue()) {
            Show(depth, depth);
            window_.ProcessMessages();
        }
    }
    return Stopped(depth);
}

void TWindowObserver::Exhausted() {
    NoteLastTried(0);
    solver_.StopFlag = true;
    Show(0, 0);
}

}  // namespace tessalune
