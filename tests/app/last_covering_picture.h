#pragma once

// The core's own drawing of a covering of a board, found by a search of its
// own: what the main window must show for that covering.

#include "board_drawing.h"
#include "canvas.h"
#include "headless_window.h"
#include "solver.h"

namespace tessalune::testing {

// The picture of the number-th covering in search order; 0 for the last one.
inline TCanvas CoveringPicture(int board, int number) {
    class DrawingWindow : public THeadlessWindow {
    public:
        DrawingWindow(int index, int number, TSolver& solver, TCanvas& canvas)
            : THeadlessWindow(index), number_(number), solver_(solver), canvas_(canvas) {}
        void DrawBoard(const TSolver& solver) override {
            if (number_ != 0 && solver.SolutionCount != number_) return;
            tessalune::DrawBoard(canvas_, solver);
            if (number_ != 0) solver_.StopFlag = true;
        }

    private:
        int number_;
        TSolver& solver_;
        TCanvas& canvas_;
    };
    TCanvas canvas(ImageWidth, ImageHeight);
    TSolver solver;
    DrawingWindow window(board, number, solver, canvas);
    solver.Solve(window);
    return canvas;
}

inline TCanvas LastCoveringPicture(int board) { return CoveringPicture(board, 0); }

}  // namespace tessalune::testing
