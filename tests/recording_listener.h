#pragma once

// A listener that records what a search session reports and lets a test act
// at each covering and each progress report, as a front end would.

#include <functional>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "session/search_session.h"
#include "session/session_listener.h"

namespace tessalune::testing {

// The board's pattern (or a file board's drawing, as CoveringText writes it)
// with each cell written as the letter of the piece the state's cells put on
// it ("X" where free): the covering on show, read from the cells rather than
// from the stacks.
std::string CellsText(const BoardDefinition& board, const SearchState& state);

class RecordingListener : public SessionListener {
public:
    std::vector<std::string> coverings;  // each covering found, as CellsText
    int topChanges = 0;
    int progressReports = 0;
    int endings = 0;

    // Runs at each covering, after it is recorded; its answer goes back to the session.
    std::function<AfterCovering(const SearchSession&)> onCovering;
    // Runs at each progress report.
    std::function<void(const SearchSession&)> onProgress;

    void TopChanged(const SearchSession&) override { ++topChanges; }
    void Progressed(const SearchSession& session) override {
        ++progressReports;
        if (onProgress) onProgress(session);
    }
    AfterCovering CoveringFound(const SearchSession& session) override {
        coverings.push_back(CellsText(session.Board(), session.State()));
        return onCovering ? onCovering(session) : AfterCovering::GoOn;
    }
    void SearchEnded(const SearchSession&) override { ++endings; }
};

}  // namespace tessalune::testing
