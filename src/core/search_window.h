#pragma once

// Everything the search does to a window goes through this interface. The
// desktop program implements it with real controls; the command line and the
// tests implement it headless.

#include <cstdint>
#include <string>

namespace tessalune {

class TSolver;

// Application-wide cursor shapes, numbered as the search saves and restores them.
using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crHourGlass = -11;

class TSearchWindow {
public:
    virtual ~TSearchWindow() = default;

    // Index of the board chosen in the board list (never negative when a
    // search starts: the Start handler checks that first).
    virtual int SelectedPuzzle() = 0;

    virtual TCursor ScreenCursor() = 0;
    virtual void SetScreenCursor(TCursor cursor) = 0;

    virtual void SetStartEnabled(bool enabled) = 0;
    virtual void SetStopEnabled(bool enabled) = 0;

    // Draws the solver's current board into the window's picture. The window
    // shows the new picture the next time the picture is painted.
    virtual void DrawBoard(const TSolver& solver) = 0;
    // Paints the picture on screen at once (without drawing it anew).
    virtual void RepaintBoard() = 0;
    // Lets the window handle its pending input and paint events.
    virtual void ProcessMessages() = 0;
    // Asked now and then while the search works deep in the tree, where it
    // lets no events through by itself (after every 1024th removal of a piece,
    // TSolver::EventPollInterval). Returning true has ProcessMessages called
    // right away, at a point where the search state is whole: Board, the stacks
    // and PieceUsed hold the placements on the board, as after a pass of the
    // loop. A window that must stay responsive answers by the time since it
    // last processed events; the default never asks for it.
    virtual bool EventsDue() { return false; }

    // The count label of the main window ("Opl. " and the count).
    virtual void SetSolutionCaption(const std::string& caption) = 0;
    // Whether "Non-stop processing" is ticked in the main window.
    virtual bool NonStop() = 0;
    // Pauses on a covering: the solution dialog, shown modally with the caption.
    virtual void ShowSolutionDialog(const std::string& caption) = 0;

    // A modal message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace tessalune
