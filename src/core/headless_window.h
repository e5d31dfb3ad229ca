#pragma once

// A window with no screen: it keeps the state a real window would show and
// does nothing else. The command line and the tests build on it.

#include <string>

#include "search_window.h"

namespace tessalune {

class THeadlessWindow : public TSearchWindow {
public:
    explicit THeadlessWindow(int selectedPuzzle = 0) : selectedPuzzle_(selectedPuzzle) {}

    void Select(int index) { selectedPuzzle_ = index; }

    int SelectedPuzzle() override { return selectedPuzzle_; }
    TCursor ScreenCursor() override { return cursor_; }
    void SetScreenCursor(TCursor cursor) override { cursor_ = cursor; }
    void SetStartEnabled(bool enabled) override { startEnabled_ = enabled; }
    void SetStopEnabled(bool enabled) override { stopEnabled_ = enabled; }
    void DrawBoard(const TSolver&) override {}
    void RepaintBoard() override {}
    void ProcessMessages() override {}
    void SetSolutionCaption(const std::string& caption) override { caption_ = caption; }
    bool NonStop() override { return true; }
    void ShowSolutionDialog(const std::string&) override {}
    void ShowMessage(const std::string&) override {}

    TCursor Cursor() const { return cursor_; }
    bool StartEnabled() const { return startEnabled_; }
    bool StopEnabled() const { return stopEnabled_; }
    const std::string& Caption() const { return caption_; }

private:
    int selectedPuzzle_;
    TCursor cursor_ = crDefault;
    bool startEnabled_ = true;
    bool stopEnabled_ = false;
    std::string caption_;
};

}  // namespace tessalune
