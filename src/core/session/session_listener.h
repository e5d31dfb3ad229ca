#pragma once

// What a search session tells the front end that runs it. Every call comes
// from inside SearchSession::Run, in the thread that called it, at a point
// where the session's state is what a plain pass-by-pass search would show
// there; the listener reads it through the session it is given.

namespace tessalune {

class SearchSession;

enum class AfterCovering { GoOn, Stop };

class SessionListener {
public:
    virtual ~SessionListener() = default;

    // Near the root: the picture on screen may be brought up to date now.
    virtual void RepaintPicture(const SearchSession&) {}
    // Pending input and paint events may be handled now; a stop requested
    // from them takes effect before the search goes on.
    virtual void LetEventsThrough(const SearchSession&) {}
    // Asked every pacing::EventPollInterval removals deep in the tree, where
    // the search lets no events through by itself: true has LetEventsThrough
    // called at once, at a point where the state is whole (the cells, the
    // pieces in use and the stacks hold the placements on the board).
    virtual bool EventsDue() { return false; }
    // A covering was found and counted; the state holds it.
    virtual AfterCovering CoveringFound(const SearchSession& session) = 0;
    // The search is over: exhausted, stopped, or ended by an error that goes
    // on to the caller of Run once this returns.
    virtual void SearchEnded(const SearchSession&) {}
};

}  // namespace tessalune
