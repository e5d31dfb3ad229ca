// The board picture of the main window, on its own.

#include <gtest/gtest.h>

#include "board_image.h"
#include "canvas_image.h"
#include "headless_window.h"
#include "last_covering_picture.h"
#include "solver.h"
#include "stukjes.h"

namespace tessalune::testing {
namespace {

constexpr int Diamond = 1;

// The search state at the first covering of a board.
TSolver AtFirstCovering(int board) {
    class StopAtFirst : public THeadlessWindow {
    public:
        StopAtFirst(int index, TSolver& solver) : THeadlessWindow(index), solver_(solver) {}
        void DrawBoard(const TSolver& solver) override {
            if (solver.SolutionCount == 1 && !solver_.StopFlag) {
                kept = solver;
                solver_.StopFlag = true;
            }
        }
        TSolver kept;

    private:
        TSolver& solver_;
    };
    TSolver solver;
    StopAtFirst window(board, solver);
    solver.Solve(window);
    return window.kept;
}

// Read before it was ever painted, the picture is the board as it was when
// drawn, whatever the board holds by then.
TEST(BoardImage, PictureIsTheBoardAsDrawnEvenBeforeAnyPaint) {
    EnsureCatalogue();
    TBoardImage image;
    EXPECT_FALSE(image.HasPicture());
    EXPECT_TRUE(image.Picture().isNull());

    TSolver solver = AtFirstCovering(Diamond);
    image.Draw(solver);
    solver.Board.Fill(FreeCell);
    EXPECT_TRUE(image.HasPicture());
    EXPECT_EQ(image.Picture(), ImageOf(CoveringPicture(Diamond, 1)));
}

}  // namespace
}  // namespace tessalune::testing
