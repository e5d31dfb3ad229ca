// A complete headless search of each built-in board.

#include <benchmark/benchmark.h>

#include "headless_window.h"
#include "solver.h"
#include "stukjes.h"

namespace {

void BM_Solve(benchmark::State& state) {
    tessalune::EnsureCatalogue();
    const int board = static_cast<int>(state.range(0));
    state.SetLabel(tessalune::PuzzleDefs[board].Name);
    for (auto _ : state) {
        tessalune::TSolver solver;
        tessalune::THeadlessWindow window(board);
        solver.Solve(window);
        benchmark::DoNotOptimize(solver.SolutionCount);
    }
}
BENCHMARK(BM_Solve)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
