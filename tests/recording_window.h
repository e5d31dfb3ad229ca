#pragma once

// A headless window that records what the search shows and lets a test act
// at each covering, the way a user would in the real window.

#include <functional>
#include <string>
#include <vector>

#include "covering_text.h"
#include "headless_window.h"
#include "solver.h"

namespace tessalune::testing {

class RecordingWindow : public THeadlessWindow {
public:
    explicit RecordingWindow(int board, bool nonStop = true) : THeadlessWindow(board), nonStop_(nonStop) {}

    std::vector<std::string> coverings;  // each covering drawn, as text
    std::vector<std::string> dialogCaptions;
    std::vector<std::string> messages;
    int setUpDrawings = 0;
    int processMessagesCalls = 0;
    int repaints = 0;

    // Runs at each covering drawn, after it is recorded.
    std::function<void(const TSolver&)> onCovering;
    // Runs in place of the solution dialog.
    std::function<void()> onDialog;
    // Runs when the search lets events through.
    std::function<void()> onProcessMessages;

    void SetNonStop(bool nonStop) { nonStop_ = nonStop; }

    void DrawBoard(const TSolver& solver) override {
        if (!BoardCovered(solver)) {  // the empty board of set-up
            ++setUpDrawings;
            return;
        }
        coverings.push_back(CoveringText(solver));
        if (onCovering) onCovering(solver);
    }
    void RepaintBoard() override { ++repaints; }
    void ProcessMessages() override {
        ++processMessagesCalls;
        if (onProcessMessages) onProcessMessages();
    }
    bool NonStop() override { return nonStop_; }
    void ShowSolutionDialog(const std::string& caption) override {
        dialogCaptions.push_back(caption);
        if (onDialog) onDialog();
    }
    void ShowMessage(const std::string& text) override {
        // The end sequence shows "Ready" while the search's buttons are still set.
        EXPECT_FALSE(StartEnabled());
        EXPECT_TRUE(StopEnabled());
        messages.push_back(text);
    }

private:
    bool nonStop_;
};

}  // namespace tessalune::testing
