#pragma once

// The core's own drawing of a covering of a built-in board, found by a search
// of its own: what the main window must show for that covering.

#include <gtest/gtest.h>

#include <cstdint>

#include "catalogue/board_list.h"
#include "picture/board_drawing.h"
#include "picture/canvas.h"
#include "session/covering_picture.h"
#include "session/search_session.h"

namespace tessalune::testing {

inline Canvas DrawingOf(const BoardPicture& picture) {
    Canvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, picture);
    return canvas;
}

// The drawing of the board's number-th covering in search order (from 1).
inline Canvas CoveringDrawing(int board, std::int64_t number) {
    const CoveringPictureResult found = CoveringPicture(BuiltInBoards()[board], number);
    if (!found.Picture) {
        ADD_FAILURE() << BuiltInBoards()[board].Name << " has only " << found.Coverings << " coverings, not "
                      << number;
        return Canvas(ImageWidth, ImageHeight);
    }
    return DrawingOf(*found.Picture);
}

// The drawing of the board's last covering: what a non-stop search leaves on show.
inline Canvas LastCoveringDrawing(int board) {
    class KeepLast : public SessionListener {
    public:
        BoardPicture last;
        AfterCovering CoveringFound(const SearchSession& session) override {
            last = session.Picture();
            return AfterCovering::GoOn;
        }
    } keeper;
    SearchSession session;
    session.SetUp(BuiltInBoards()[board]);
    keeper.last = session.Picture();
    session.Run(keeper);
    return DrawingOf(keeper.last);
}

}  // namespace tessalune::testing
