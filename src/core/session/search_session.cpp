/*
 * Prepares a search of a board, runs it in the caller's thread and turns the state it leaves into
 * a picture or a list of placements. SetUp must come before each Run, which uses that set-up up.
 * During the run a SessionObserver writes the state that Picture, Depth and PlacedPieces read.
 */
#include "session/search_session.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "search/bitboard/dead_ends.h"
#include "search/bitboard/search_engine.h"
#include "search/bitboard/search_tables.h"
#include "session/session_observer.h"

namespace tessalune {

struct SearchSession::Work : SearchWork {
    SearchTables Tables;
};

SearchSession::SearchSession() = default;
SearchSession::~SearchSession() = default;

void SearchSession::SetUp(const BoardDefinition& board) {
    if (!work_) work_ = std::make_unique<Work>();
    setUp_ = false;
    // Build runs before the board and state change, with setUp_ already false, so an exception
    // here keeps the old ones but bars Run.
    work_->Tables.Build(board.Cells, board.Pieces, SearchedOrientations(board));

    board_ = board;
    layout_ = LayoutOf(board);
    state_.Cells.fill(FreeCell);
    state_.PieceUsed.Fill(false);
    state_.SolutionCount = 0;
    stopRequested_ = false;
    exhausted_ = false;
    progress_ = 0.0;
    setUp_ = true;
}

void SearchSession::Run(SessionListener& listener) {
    if (!setUp_) throw std::logic_error("no search is set up");
    setUp_ = false;
    try {
        // A stop requested between SetUp and Run skips the search, yet the listener still hears
        // SearchEnded and exhausted_ stays false.
        if (!stopRequested_) {
            SessionObserver observer(*this, listener, work_->Tables, work_->Path);
            RunSearch(work_->Tables, work_->Path, work_->DeadEndCache, observer);
        }
    } catch (...) {
        listener.SearchEnded(*this);
        throw;
    }
    listener.SearchEnded(*this);
}

BoardPicture SearchSession::Picture() const {
    BoardPicture picture = PictureOfBoard(board_, layout_);
    for (std::size_t i = 0; i < picture.Cells.size(); ++i) picture.Cells[i].Value = state_.Cells[i];
    // One fill per stack entry; a board of fewer pieces fills from its own
    // entries only, the last of them again where the others would be, so
    // that no entry of a deeper search on another board fills its picture.
    const auto entries = static_cast<std::size_t>(std::clamp(PieceCountOf(board_.Pieces), 1, PieceCount));
    // With three pieces on the board, fills 0 to 2 take stack entries 0 to 2 and the remaining
    // fills repeat entry 2.
    for (std::size_t i = 0; i < state_.Stack.size(); ++i)
        picture.Fills[i] = state_.Stack[std::min(i, entries - 1)].Anchor;
    return picture;
}

int SearchState::Depth() const {
    int depth = 0;
    for (const bool used : PieceUsed) depth += used ? 1 : 0;
    return depth;
}

// The depth comes from the flags, not the stack, so a piece already on the cells but not yet
// flagged is left out.
Covering SearchState::PlacedPieces() const {
    Covering covering;
    covering.Count = Depth();
    for (std::size_t i = 0; i < static_cast<std::size_t>(covering.Count); ++i)
        covering.Placements[i] = {static_cast<std::int16_t>(Stack[i].AnchorCell),
                                  static_cast<std::int8_t>(Stack[i].Piece),
                                  static_cast<std::int8_t>(Stack[i].Orient)};
    return covering;
}

}  // namespace tessalune
