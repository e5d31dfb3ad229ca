#pragma once

// The core's own drawing of the last covering a complete search of a board
// finds: what the main window must show after a non-stop search.

#include "board_drawing.h"
#include "canvas.h"
#include "headless_window.h"
#include "solver.h"

namespace tessalune::testing {

inline TCanvas LastCoveringPicture(int board) {
    class DrawingWindow : public THeadlessWindow {
    public:
        DrawingWindow(int index, TCanvas& canvas) : THeadlessWindow(index), canvas_(canvas) {}
        void DrawBoard(const TSolver& solver) override { tessalune::DrawBoard(canvas_, solver); }

    private:
        TCanvas& canvas_;
    };
    TCanvas canvas(ImageWidth, ImageHeight);
    DrawingWindow window(board, canvas);
    TSolver solver;
    solver.Solve(window);
    return canvas;
}

}  // namespace tessalune::testing
