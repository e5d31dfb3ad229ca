#pragma once

// What a search session tells the front end that runs it. Every call comes
// from inside SearchSession::Run, in the thread that runs it, at a point
// where the session's state is what a plain pass-by-pass search would show
// there; the listener reads it through the session it is given. A front end
// on another thread copies what it needs here and passes it on: nothing of
// the session may be read from elsewhere while it runs.

namespace tessalune {

class SearchSession;

enum class AfterCovering { GoOn, Stop };

class SessionListener {
public:
    virtual ~SessionListener() = default;

    // A placement or removal near the root (fewer than
    // report_points::TopDepth pieces) changed the state.
    virtual void TopChanged(const SearchSession&) {}
    // The progress is up to date, at a point where the state is whole (the
    // cells, the pieces in use and the stack hold the placements on the
    // board): after each removal that leaves fewer than
    // report_points::ProgressDepth pieces, and deeper down whenever
    // ProgressWanted answers true.
    virtual void Progressed(const SearchSession&) {}
    // Asked every report_points::ProgressPollInterval removals deep in the tree.
    virtual bool ProgressWanted() { return false; }
    // A covering was found and counted; the state holds it.
    virtual AfterCovering CoveringFound(const SearchSession& session) = 0;
    // The search is over: exhausted, stopped, or ended by an error that goes
    // on to the caller of Run once this returns.
    virtual void SearchEnded(const SearchSession&) {}
};

}  // namespace tessalune
