#include "draw_command.h"

#include "arguments.h"
#include "board_drawing.h"
#include "headless_window.h"
#include "png_file.h"
#include "solver.h"
#include "stukjes.h"

namespace tessalune::cli {

namespace {

// Draws the wanted covering when the search shows it, then stops the search.
class CoveringPictureWindow : public THeadlessWindow {
public:
    CoveringPictureWindow(int board, TSolver& solver, long wanted, TCanvas& canvas)
        : THeadlessWindow(board), solver_(solver), wanted_(wanted), canvas_(canvas) {}

    void DrawBoard(const TSolver& solver) override {
        if (!setUpDrawn_) {  // the first drawing is the set-up's empty board
            setUpDrawn_ = true;
            return;
        }
        if (solver.SolutionCount != wanted_) return;
        tessalune::DrawBoard(canvas_, solver);
        solver_.StopFlag = true;
    }

private:
    TSolver& solver_;
    long wanted_;
    TCanvas& canvas_;
    bool setUpDrawn_ = false;
};

// The empty board as the set-up of the program's first search draws it.
class SetUpPictureWindow : public THeadlessWindow {
public:
    SetUpPictureWindow(int board, TCanvas& canvas) : THeadlessWindow(board), canvas_(canvas) {}
    void DrawBoard(const TSolver& solver) override { tessalune::DrawBoard(canvas_, solver); }

private:
    TCanvas& canvas_;
};

}  // namespace

void DrawCovering(int board, long covering, const std::string& output) {
    EnsureCatalogue();
    TCanvas canvas(ImageWidth, ImageHeight);
    TSolver solver;
    if (covering == 0) {
        SetUpPictureWindow window(board, canvas);
        TSearchCursor cursor;
        solver.StartSearch(window, cursor);
    } else {
        CoveringPictureWindow window(board, solver, covering, canvas);
        solver.Solve(window);
        if (solver.SolutionCount < covering)
            throw UsageError("there is no covering " + std::to_string(covering) + ": \"" + PuzzleDefs[board].Name +
                             "\" has " + std::to_string(solver.SolutionCount) + " coverings");
    }
    try {
        WritePngFile(output, canvas);
    } catch (const FileError& e) {
        throw UsageError(e.what());
    }
}

}  // namespace tessalune::cli
