#include "session/covering_picture.h"

#include <algorithm>

#include "catalogue/orientation_cells.h"
#include "picture/board_drawing.h"
#include "session/search_session.h"

namespace tessalune {

CoveringPictureResult CoveringPicture(const BoardDefinition& board, std::int64_t number) {
    SearchSession session;
    session.SetUp(board);
    if (number <= 0) return {session.Picture(), 0};

    class Keeper : public SessionListener {
    public:
        explicit Keeper(std::int64_t wanted) : wanted_(wanted) {}
        std::optional<BoardPicture> kept;

        AfterCovering CoveringFound(const SearchSession& s) override {
            if (s.State().SolutionCount != wanted_) return AfterCovering::GoOn;
            kept = s.Picture();
            return AfterCovering::Stop;
        }

    private:
        std::int64_t wanted_;
    } keeper(number);
    session.Run(keeper);
    return {keeper.kept, session.State().SolutionCount};
}

BoardPicture PictureOfCovering(const BoardDefinition& board, const Covering& covering) {
    BoardPicture picture = PictureOfBoard(board, LayoutOf(board));
    // The pieces on their cells, by each placement's triangles.
    for (int p = 0; p < covering.Count; ++p) {
        const Placement& placement = covering.Placements[static_cast<std::size_t>(p)];
        for (const GridPosition& cell : OrientationCells(placement.Piece, placement.Orient,
                                                        board.Cells[static_cast<std::size_t>(placement.Anchor)]))
            for (int i = 0; i < picture.CellCount; ++i)
                if (board.Cells[static_cast<std::size_t>(i)] == cell)
                    picture.Cells[static_cast<std::size_t>(i)].Value = placement.Piece;
    }
    // One fill per placement; the fills left over repeat the last, which changes nothing.
    for (std::size_t f = 0; f < picture.Fills.size(); ++f) {
        const int p = std::min(static_cast<int>(f), covering.Count - 1);
        picture.Fills[f] = p < 0 ? NoAnchor : board.Cells[static_cast<std::size_t>(covering.Placements[static_cast<std::size_t>(p)].Anchor)];
    }
    return picture;
}

}  // namespace tessalune
