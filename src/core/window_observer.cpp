#include "window_observer.h"

namespace tessalune {

TWindowObserver::TWindowObserver(TSolver& solver, TSearchWindow& window, TSearchCursor& cursor,
                                 const TSearchTables& tables, const TSearchPath& path)
    : solver_(solver), window_(window), cursor_(cursor), tables_(tables), path_(path) {}

TWindowObserver::TShown TWindowObserver::Describe(TMade made) const {
    const TPlacement& p = tables_.Placement(made.Anchor, made.Via);
    return {made.Anchor, p.Piece, p.Orient};
}

void TWindowObserver::SetTarget(int pathDepth, TMade extra) {
    for (int d = 1; d <= pathDepth; ++d)
        target_[static_cast<std::size_t>(d)] =
            Describe({path_[static_cast<std::size_t>(d - 1)].Cell, path_[static_cast<std::size_t>(d)].Via});
    if (extra.Anchor >= 0) target_[static_cast<std::size_t>(pathDepth + 1)] = Describe(extra);
}

void TWindowObserver::Show(int boardCount, int stackCount) {
    // Board: lift what differs from the target, top first, then lay the rest.
    int same = 0;
    while (same < onBoardCount_ && same < boardCount &&
           onBoard_[static_cast<std::size_t>(same + 1)] == target_[static_cast<std::size_t>(same + 1)])
        ++same;
    for (int d = onBoardCount_; d > same; --d) {
        const TShown& p = onBoard_[static_cast<std::size_t>(d)];
        for (const std::int32_t offset : Offsets[p.Piece][p.Orient]) solver_.Board[p.Cell + offset] = FreeCell;
    }
    for (int d = same + 1; d <= boardCount; ++d) {
        const TShown& p = target_[static_cast<std::size_t>(d)];
        for (const std::int32_t offset : Offsets[p.Piece][p.Orient]) solver_.Board[p.Cell + offset] = p.Piece;
        onBoard_[static_cast<std::size_t>(d)] = p;
    }
    onBoardCount_ = boardCount;

    solver_.PieceUsed.Fill(false);
    for (int d = 1; d <= PieceCount; ++d) {
        TShown entry;
        if (d <= stackCount) {
            entry = target_[static_cast<std::size_t>(d)];
            solver_.PieceUsed[entry.Piece] = true;
        } else if (made_[static_cast<std::size_t>(d)].Anchor >= 0) {
            entry = Describe(made_[static_cast<std::size_t>(d)]);
        } else {
            continue;  // nothing placed at this depth yet: the entry keeps its old value
        }
        solver_.CellStack[d] = entry.Cell;
        solver_.PieceStack[d] = entry.Piece;
        solver_.OrientStack[d] = entry.Orient;
    }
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
    SetTarget(depth - 1, {anchor, via});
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
