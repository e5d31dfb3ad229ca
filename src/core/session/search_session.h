#pragma once

// A search of one board for a front end that watches it: set up on a board,
// run to its end in the caller's thread, stopped on request. While it runs
// it tells a SessionListener when the top of the search tree changes, how far
// it has got and when a covering is found; at each of those points
// State() is what a plain pass-by-pass search would hold there.

#include <atomic>
#include <memory>

#include "catalogue/board_definition.h"
#include "picture/board_drawing.h"
#include "picture/board_picture.h"
#include "session/search_state.h"
#include "session/session_listener.h"

namespace tessalune {

class SearchSession {
public:
    SearchSession();
    ~SearchSession();
    SearchSession(const SearchSession&) = delete;
    SearchSession& operator=(const SearchSession&) = delete;

    // Sets up a search of the board: its cells free, no piece in use, the
    // count 0 and no stop requested. The stack keeps what the last search
    // left. A board with more cells than a search handles throws
    // std::length_error and leaves the state as it was, with no search set up.
    void SetUp(const BoardDefinition& board);

    // Runs the search set up last until it is exhausted or a stop is
    // requested; the listener hears of it as it goes, and last of all that it
    // ended. Once a search has run, the next needs a new set-up
    // (std::logic_error otherwise).
    void Run(SessionListener& listener);

    // Ends the search at its next test of the request: after the covering or
    // the report under way, never in the middle of a step. Any thread may
    // call it while the search runs.
    void RequestStop() { stopRequested_.store(true, std::memory_order_relaxed); }
    bool StopRequested() const { return stopRequested_.load(std::memory_order_relaxed); }
    // The search set up last ran to its end: every covering was found.
    bool Exhausted() const { return exhausted_.load(std::memory_order_relaxed); }

    // The board of the last set-up (an empty definition before the first).
    const BoardDefinition& Board() const { return board_; }
    const SearchState& State() const { return state_; }
    // The picture of the state: the board with its pieces, filled from the
    // stack's entries for as many pieces as the board has.
    BoardPicture Picture() const;

    // The share of the search done, 0 to 1, as of the last progress report (an estimate from the top levels of the search tree); 1
    // once the search is exhausted.
    double Progress() const { return progress_; }

private:
    friend class SessionObserver;
    struct Work;

    BoardDefinition board_;
    PictureLayout layout_;
    SearchState state_;
    std::atomic<bool> stopRequested_ = false;
    std::atomic<bool> exhausted_ = false;
    bool setUp_ = false;
    double progress_ = 0.0;
    std::unique_ptr<Work> work_;  // what the search works on, kept for the next search
};

}  // namespace tessalune
