#include "window_observer.h"

#include <bit>

namespace tessalune {

TWindowObserver::TWindowObserver(TSolver& solver, TSearchWindow& window, TSearchCursor& cursor,
                                 const TSearchTables& tables, const TSearchPath& path)
    : solver_(solver), window_(window), cursor_(cursor), tables_(tables), path_(path) {
    made_.fill(NoPlacement);
    target_.fill(NoPlacement);
    onBoard_.fill(NoPlacement);
    onStacks_.fill(NoPlacement);
    for (int p = 1; p <= PieceCount; ++p)
        if (solver_.PieceUsed[p]) used_ |= 1u << (p - 1);
}

void TWindowObserver::SetTarget(int pathDepth, TMade extra) {
    for (int d = 1; d <= pathDepth; ++d)
        target_[static_cast<std::size_t>(d)] =
            Made(path_[static_cast<std::size_t>(d - 1)].Cell, path_[static_cast<std::size_t>(d)].Via);
    if (extra != NoPlacement) target_[static_cast<std::size_t>(pathDepth + 1)] = extra;
}

void TWindowObserver::Lay(TMade made, bool on) {
    const TPlacement& p = PlacementOf(made);
    const int anchor = AnchorOf(made);
    for (const std::int32_t offset : Offsets[p.Piece][p.Orient])
        solver_.Board[anchor + offset] = on ? p.Piece : FreeCell;
}

void TWindowObserver::Show(int boardCount, int stackCount) {
    // Board: lift what differs from the target, top first, then lay the rest.
    int same = 0;
    while (same < onBoardCount_ && same < boardCount &&
           onBoard_[static_cast<std::size_t>(same + 1)] == target_[static_cast<std::size_t>(same + 1)])
        ++same;
    for (int d = onBoardCount_; d > same; --d) Lay(onBoard_[static_cast<std::size_t>(d)], false);
    for (int d = same + 1; d <= boardCount; ++d) {
        onBoard_[static_cast<std::size_t>(d)] = target_[static_cast<std::size_t>(d)];
        Lay(onBoard_[static_cast<std::size_t>(d)], true);
    }
    onBoardCount_ = boardCount;

    unsigned used = 0;
    for (int d = 1; d <= PieceCount; ++d) {
        const auto i = static_cast<std::size_t>(d);
        TMade entry = made_[i];
        if (d <= stackCount) {
            entry = target_[i];
            used |= 1u << (PlacementOf(entry).Piece - 1);
        }
        // No placement at this depth yet: the entry keeps its old value.
        if (entry == NoPlacement || entry == onStacks_[i]) continue;
        const TPlacement& p = PlacementOf(entry);
        onStacks_[i] = entry;
        solver_.CellStack[d] = AnchorOf(entry);
        solver_.PieceStack[d] = p.Piece;
        solver_.OrientStack[d] = p.Orient;
    }
    for (unsigned changed = used ^ used_; changed != 0; changed &= changed - 1) {
        const int piece = std::countr_zero(changed) + 1;
        solver_.PieceUsed[piece] = (used >> (piece - 1) & 1) != 0;
    }
    used_ = used;
}

bool TWindowObserver::Stopped(int depth) {
    if (!solver_.StopFlag) return false;
    SetTarget(depth);
    Show(depth, depth);
    return true;
}

bool TWindowObserver::PlacedNearRoot(int depth) {
    // The repaint comes when the new piece is on the board but not yet on the stacks.
    SetTarget(depth);
    Show(depth, depth - 1);
    window_.RepaintBoard();
    Record(depth, path_[static_cast<std::size_t>(depth - 1)].Cell, path_[static_cast<std::size_t>(depth)].Via);
    return Stopped(depth);
}

bool TWindowObserver::Covering(int depth, int anchor, int via) {
    SetTarget(depth - 1, Made(anchor, via));
    if (depth - 1 < RepaintDepth) {
        Show(depth, depth - 1);
        window_.RepaintBoard();
    }
    Record(depth, anchor, via);
    Show(depth, depth);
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
        SetTarget(depth);
        Show(depth, depth);
        window_.RepaintBoard();
    }
    if (depth < ProcessMessagesDepth) {
        SetTarget(depth);
        Show(depth, depth);
        window_.ProcessMessages();
    } else if (pollCountdown_ == 0) {  // counted down by Removed
        pollCountdown_ = TSolver::EventPollInterval;
        if (window_.EventsDue()) {
            SetTarget(depth);
            Show(depth, depth);
            window_.ProcessMessages();
        }
    }
    return Stopped(depth);
}

void TWindowObserver::Exhausted() {
    solver_.StopFlag = true;
    SetTarget(0);
    Show(0, 0);
}

}  // namespace tessalune
