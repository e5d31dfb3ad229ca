/*
 * Translates the search's own path of nodes into the cells, flags and stack of a session's state,
 * just before the listener looks. The Show methods compare what is wanted with what was last
 * written (onBoard_, used_, onStack_) and change only the difference, so state and records must
 * change together. The search calls in after placements, coverings and removals; a true answer
 * means a stop was requested, with the state brought up to date first.
 */
#include "session/session_observer.h"

#include "search/progress.h"

namespace tessalune {

// No placements are recorded at first, which fits the free cells SetUp leaves, while used_ is read
// back from the flags. The stack may still hold entries of an earlier search, so the first
// placement shown at each depth is written.
SessionObserver::SessionObserver(SearchSession& session, SessionListener& listener, const SearchTables& tables,
                                 const SearchPath& path)
    : session_(session), state_(session.state_), listener_(listener), tables_(tables), path_(path) {
    onStack_.Fill(NoPlacement);
    onBoard_.Fill(NoPlacement);
    for (int p = 1; p <= PieceCount; ++p)
        if (state_.PieceUsed[p]) used_ |= 1u << (p - 1);
}

void SessionObserver::Report() {
    ++state_.SolutionCount;
    if (listener_.CoveringFound(session_) == AfterCovering::Stop) session_.RequestStop();
}

void SessionObserver::Lay(PackedPlacement made, bool on) {
    const std::int8_t value = static_cast<std::int8_t>(on ? PlacementOf(made).Piece : FreeCell);
    tables_.PlacementCells(AnchorOf(made), made & 63).ForEach([&](int cell) {
        state_.Cells[static_cast<std::size_t>(cell)] = value;
    });
}

void SessionObserver::ShowBoard(int pathDepth, PackedPlacement extra) {
    // Keep the placements the cells share with the target, lift the rest top
    // first, then lay the target's.
    PlacementsByDepth target;
    for (int d = 1; d <= pathDepth; ++d) target[d] = PathPlacement(d);
    int count = pathDepth;
    if (extra != NoPlacement) target[++count] = extra;
    int same = 0;
    while (same < onBoardCount_ && same < count && onBoard_[same + 1] == target[same + 1]) ++same;
    // With A, B, C on the cells and A, D wanted, same is 1: C and B are lifted, then D is laid.
    // Lifting afterwards would clear cells that D shares with them.
    for (int d = onBoardCount_; d > same; --d) Lay(onBoard_[d], false);
    for (int d = same + 1; d <= count; ++d) {
        onBoard_[d] = target[d];
        Lay(onBoard_[d], true);
    }
    onBoardCount_ = count;
}

void SessionObserver::ShowUsed(int pathDepth, PackedPlacement extra) {
    unsigned used = tables_.Pieces & ~Node(pathDepth).Unused;
    if (extra != NoPlacement) used |= 1u << (PlacementOf(extra).Piece - 1);
    // Each turn handles the lowest differing bit and clears it: from 0011 to 0101 the flip is
    // 0110, so only pieces 2 and 3 change.
    for (unsigned flip = used ^ used_; flip != 0; flip &= flip - 1) {
        const int piece = std::countr_zero(flip) + 1;
        state_.PieceUsed[piece] = (used >> (piece - 1) & 1) != 0;
    }
    used_ = used;
}

void SessionObserver::ShowEntry(int d, PackedPlacement made) {
    if (made == NoPlacement || made == onStack_[d]) return;
    onStack_[d] = made;
    const CandidatePlacement& p = PlacementOf(made);
    const int anchor = tables_.CellIndex(AnchorOf(made));
    const GridPosition& triangle = session_.Board().Cells[static_cast<std::size_t>(anchor)];
    state_.Stack[static_cast<std::size_t>(d - 1)] = {p.Piece, p.Orient, triangle, anchor};
}

void SessionObserver::ShowStack(int depth, PackedPlacement aboveTop) {
    for (int d = 1; d <= depth; ++d) ShowEntry(d, PathPlacement(d));
    if (depth < PieceCount) ShowEntry(depth + 1, aboveTop);
    // At depth 4, entry 5 is aboveTop and entries 6 to 12 come from nodes 5 to 11.
    for (int d = depth + 2; d <= PieceCount; ++d) ShowEntry(d, LastTriedBy(d - 1));
}

void SessionObserver::ShowAfterRemoval(int depth, PackedPlacement removed) {
    ShowBoard(depth);
    ShowUsed(depth);
    ShowStack(depth, removed);
}

bool SessionObserver::PlacedNearRoot(int depth, int anchor, int via) {
    // The report comes when the new piece is on the board but not yet on the
    // stack. Entries above it are as the last point showed them: since then
    // the search has made placements only on the way down to this one.
    ShowBoard(depth);
    ShowUsed(depth - 1);
    for (int d = 1; d < depth; ++d) ShowEntry(d, PathPlacement(d));
    ShowEntry(depth, TriedBefore(depth, via));
    listener_.TopChanged(session_);
    if (!session_.StopRequested()) return false;
    // On a stop the new piece stays on the board, so the flags and its stack entry catch up with
    // the cells.
    ShowUsed(depth);
    ShowEntry(depth, Pack(anchor, via));
    return true;
}

// The last piece is passed as the extra placement, not read from the path. Near the root the
// listener first sees a top change with that piece on the cells only; its flag and entry follow
// before Report, and AfterRemoval then accounts for taking it off.
bool SessionObserver::Covering(int depth, int anchor, int via) {
    const PackedPlacement covering = Pack(anchor, via);
    ShowBoard(depth - 1, covering);
    ShowUsed(depth - 1);
    ShowStack(depth - 1, TriedBefore(depth, via));
    if (depth - 1 < report_points::TopDepth) listener_.TopChanged(session_);
    ShowUsed(depth - 1, covering);
    ShowEntry(depth, covering);
    Report();
    return AfterRemoval(depth - 1, covering);
}

bool SessionObserver::CoveringAtRoot() {
    ShowBoard(0);
    Report();
    return false;  // nothing to remove: the pass goes on to the final stop
}

// Reached from Removed, and from Covering for its last piece. Covering does not lower
// pollCountdown_, so a deep covering passes the poll by and just tests for a stop.
bool SessionObserver::AfterRemoval(int depth, PackedPlacement removed) {
    if (depth < report_points::TopDepth) {
        ShowAfterRemoval(depth, removed);
        listener_.TopChanged(session_);
    }
    if (depth < report_points::ProgressDepth) {
        ShowAfterRemoval(depth, removed);
        session_.progress_ = SearchProgress(path_, depth);
        listener_.Progressed(session_);
    } else if (pollCountdown_ == 0) {  // counted down by Removed
        pollCountdown_ = report_points::ProgressPollInterval;
        if (listener_.ProgressWanted()) {
            ShowAfterRemoval(depth, removed);
            session_.progress_ = SearchProgress(path_, depth);
            listener_.Progressed(session_);
        }
    }
    if (!session_.StopRequested()) return false;
    ShowAfterRemoval(depth, removed);
    return true;
}

void SessionObserver::Exhausted() {
    session_.progress_ = 1.0;
    session_.exhausted_ = true;
    ShowBoard(0);
    ShowUsed(0);
    // Every node has been left, so each entry takes the last placement tried from the depth
    // before, or stays as it was if none was tried.
    for (int d = 1; d <= PieceCount; ++d) ShowEntry(d, LastTriedBy(d - 1));
}

}  // namespace tessalune
