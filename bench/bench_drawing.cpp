// One drawing of a board picture: the first covering of each built-in board,
// and the empty board as the first set-up draws it.

#include <benchmark/benchmark.h>

#include <optional>

#include "board_drawing.h"
#include "headless_window.h"
#include "solver.h"
#include "stukjes.h"

namespace {

using namespace tessalune;

// Keeps a copy of the search state at the first covering and stops there.
class FirstCoveringWindow : public THeadlessWindow {
public:
    FirstCoveringWindow(int board, TSolver& solver) : THeadlessWindow(board), solver_(solver) {}
    void DrawBoard(const TSolver& solver) override {
        if (solver.SolutionCount == 1 && !covering) {
            covering = solver;
            solver_.StopFlag = true;
        }
    }
    std::optional<TSolver> covering;

private:
    TSolver& solver_;
};

void BM_DrawCovering(benchmark::State& state) {
    EnsureCatalogue();
    const int board = static_cast<int>(state.range(0));
    state.SetLabel(PuzzleDefs[board].Name);
    TSolver solver;
    FirstCoveringWindow window(board, solver);
    solver.Solve(window);
    TCanvas canvas(ImageWidth, ImageHeight);
    for (auto _ : state) {
        DrawBoard(canvas, *window.covering);
        benchmark::DoNotOptimize(canvas.Bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawCovering)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_DrawFirstSetUp(benchmark::State& state) {
    EnsureCatalogue();
    TSolver solver;
    THeadlessWindow window(0);
    TSearchCursor cursor;
    solver.StartSearch(window, cursor);
    TCanvas canvas(ImageWidth, ImageHeight);
    for (auto _ : state) {
        DrawBoard(canvas, solver);
        benchmark::DoNotOptimize(canvas.Bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawFirstSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace
