// One drawing of a board picture: the first covering of each built-in board,
// and the empty board as the first set-up draws it.

#include <benchmark/benchmark.h>

#include "catalogue/board_list.h"
#include "picture/board_drawing.h"
#include "session/covering_picture.h"

namespace {

using namespace tessalune;

void DrawRepeatedly(benchmark::State& state, const BoardPicture& picture) {
    Canvas canvas(ImageWidth, ImageHeight);
    for (auto _ : state) {
        DrawBoard(canvas, picture);
        benchmark::DoNotOptimize(canvas.Bits());
        benchmark::ClobberMemory();
    }
}

void BM_DrawCovering(benchmark::State& state) {
    const BoardDefinition& board = BuiltInBoards()[static_cast<int>(state.range(0))];
    state.SetLabel(board.Name);
    DrawRepeatedly(state, *CoveringPicture(board, 1).Picture);
}
BENCHMARK(BM_DrawCovering)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_DrawFirstSetUp(benchmark::State& state) {
    DrawRepeatedly(state, *CoveringPicture(BuiltInBoards()[0], 0).Picture);
}
BENCHMARK(BM_DrawFirstSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace
