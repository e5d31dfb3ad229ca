#pragma once

// A listener that takes down the session's state at every point where a
// window can look at it, in the form the reference search records.

#include <functional>
#include <string>
#include <vector>

#include "observed_state.h"
#include "recording_listener.h"
#include "reference_search.h"
#include "session/search_session.h"

namespace tessalune::testing {

class TracingListener : public SessionListener {
public:
    std::vector<TracePoint> trace;
    std::vector<ObservedState> states;  // the full state at each point, when keepStates
    bool keepStates = false;
    std::vector<std::string> coverings;
    bool progressWanted = false;  // the answer to ProgressWanted
    int progressQuestions = 0;

    // Runs after each point is taken down, with the point's kind.
    std::function<void(TraceKind, const SearchSession&)> onPoint;

    void TopChanged(const SearchSession& session) override { Take(TraceKind::Top, session); }
    void Progressed(const SearchSession& session) override { Take(TraceKind::Progress, session); }
    bool ProgressWanted() override {
        ++progressQuestions;
        return progressWanted;
    }
    AfterCovering CoveringFound(const SearchSession& session) override {
        coverings.push_back(CellsText(session.Board(), session.State()));
        Take(TraceKind::Covering, session);
        return AfterCovering::GoOn;
    }

private:
    void Take(TraceKind kind, const SearchSession& session) {
        if (cellNumbers_.empty()) cellNumbers_ = CellNumbers(session.Board());
        const ObservedState s = Observe(cellNumbers_, session.State());
        trace.push_back({kind, s.Hash(), s.NextHash(), s.PieceAhead()});
        if (keepStates) states.push_back(s);
        if (onPoint) onPoint(kind, session);
    }

    std::vector<int> cellNumbers_;  // of the board of the search, once it has begun
};

}  // namespace tessalune::testing
