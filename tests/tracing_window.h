#pragma once

// A headless window that takes down the search state at every point where a
// window can look at it, in the form the reference search records.

#include <functional>
#include <string>
#include <vector>

#include "covering_text.h"
#include "headless_window.h"
#include "observed_state.h"
#include "reference_search.h"
#include "solver.h"

namespace tessalune::testing {

class TracingWindow : public THeadlessWindow {
public:
    TracingWindow(int board, const TSolver& solver) : THeadlessWindow(board), solver_(solver) {}

    std::vector<TracePoint> trace;
    std::vector<ObservedState> states;  // the full state at each point, when keepStates
    bool keepStates = false;
    std::vector<std::string> coverings;
    bool eventsDue = false;  // the answer to EventsDue
    int eventsDueQuestions = 0;

    // Runs after each point is taken down, with the point's kind.
    std::function<void(TraceKind)> onPoint;

    void DrawBoard(const TSolver& solver) override {
        if (!BoardCovered(solver)) return;  // the empty board of set-up
        coverings.push_back(CoveringText(solver));
        Take(TraceKind::Covering);
    }
    void RepaintBoard() override { Take(TraceKind::Repaint); }
    void ProcessMessages() override { Take(TraceKind::Events); }
    bool EventsDue() override {
        ++eventsDueQuestions;
        return eventsDue;
    }

private:
    void Take(TraceKind kind) {
        const ObservedState s = Observe(solver_);
        trace.push_back({kind, s.Hash(), s.NextHash(), s.PieceAhead()});
        if (keepStates) states.push_back(s);
        if (onPoint) onPoint(kind);
    }

    const TSolver& solver_;
};

}  // namespace tessalune::testing
