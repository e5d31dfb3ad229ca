#include "session/covering_picture.h"

#include <algorithm>
#include <vector>

#include "catalogue/index_at.h"
#include "catalogue/orientation_cells.h"
#include "picture/board_drawing.h"
#include "picture/kind_colors.h"
#include "search/exact_cover/cell_index.h"
#include "search/exact_cover/kind_coverings.h"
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
        const Placement& placement = covering.Placements[At(p)];
        for (const GridPosition& cell :
             OrientationCells(placement.Piece, placement.Orient, board.Cells[At(placement.Anchor)]))
            for (std::size_t i = 0; i < picture.Cells.size(); ++i)
                if (board.Cells[i] == cell) picture.Cells[i].Value = placement.Piece;
    }
    // One fill per placement; the fills left over repeat the last, which changes nothing.
    for (std::size_t f = 0; f < picture.Fills.size(); ++f) {
        const int p = std::min(static_cast<int>(f), covering.Count - 1);
        picture.Fills[f] = p < 0 ? NoAnchor : board.Cells[At(covering.Placements[At(p)].Anchor)];
    }
    return picture;
}

namespace {

// The shade of each piece of a covering (the picture's cells numbered by
// piece, from 1): the copies of a kind take its shades in turn, and a piece
// that touches an earlier piece too like it takes the next shade free of
// such neighbours: a copy of its kind in that shade, or a piece of another
// kind whose colour looks close to its own (kinds whose hues lie close), so
// that pieces side by side always differ, and look apart where the shades
// allow. Copies side by side are told apart before kinds of close hues.
std::vector<int> NeighbourShades(const BoardDefinition& board, const PlacementOptions& options,
                                 std::span<const std::int32_t> covering, const BoardPicture& picture) {
    const CellIndex index(board.Cells);
    std::vector<int> shades(covering.size(), 0);
    std::vector<Color> colors(covering.size(), 0);  // of the pieces shaded so far
    std::vector<int> copies(options.Kinds.size(), 0);
    std::vector<std::size_t> beside;
    for (std::size_t p = 0; p < covering.size(); ++p) {
        const PlacementOption& option = options.Options[At(covering[p])];
        beside.clear();
        for (const std::int32_t cell : options.CellsOf(option))
            for (const GridPosition& n : EdgeNeighbours(board.Cells[At(cell)])) {
                const std::int32_t other = index.At(n);
                if (other < 0) continue;
                const int q = picture.Cells[At(other)].Value - 1;
                if (q >= 0 && At(q) < p) beside.push_back(At(q));
            }
        std::sort(beside.begin(), beside.end());
        beside.erase(std::unique(beside.begin(), beside.end()), beside.end());
        // 2: free of both; 1: of copies in the same shade only; 0: neither.
        const auto fit = [&](int shade, Color color) {
            int score = 2;
            for (const std::size_t q : beside) {
                if (options.Options[At(covering[q])].Kind == option.Kind && shades[q] == shade) return 0;
                if (ColorDistance(color, colors[q]) < LeastNeighbourDistance) score = 1;
            }
            return score;
        };
        const int first = copies[At(option.Kind)]++ % KindShades;
        int best = first;
        int bestFit = -1;
        for (int tries = 0; tries < KindShades && bestFit < 2; ++tries) {
            const int shade = (first + tries) % KindShades;
            const Color color = KindColor(options.Kinds, At(option.Kind), shade);
            if (const int f = fit(shade, color); f > bestFit) best = shade, bestFit = f, colors[p] = color;
        }
        shades[p] = best;
    }
    return shades;
}

}  // namespace

BoardPicture PictureOfKindCovering(const BoardDefinition& board, const PlacementOptions& options,
                                   std::span<const std::int32_t> covering) {
    BoardPicture picture = PictureOfBoard(board, LayoutOf(board));
    // The area around the board stays white, as around a covering of the
    // twelve hexiamonds.
    picture.Fills.clear();
    picture.Palette = {PieceColors[-1], PieceColors[0]};
    for (std::size_t p = 0; p < covering.size(); ++p)
        for (const std::int32_t cell : options.CellsOf(options.Options[At(covering[p])]))
            picture.Cells[At(cell)].Value = static_cast<std::int16_t>(p + 1);
    const std::vector<int> shades = NeighbourShades(board, options, covering, picture);
    for (std::size_t p = 0; p < covering.size(); ++p) {
        const PlacementOption& option = options.Options[At(covering[p])];
        picture.Palette.push_back(KindColor(options.Kinds, At(option.Kind), shades[p]));
        picture.Fills.push_back(board.Cells[At(option.Anchor)]);
        // Pieces placed in advance carry a mark on each triangle.
        if (IsPlacedCell(board, board.Cells[At(option.Anchor)]))
            for (const std::int32_t cell : options.CellsOf(option))
                picture.Marked.push_back(board.Cells[At(cell)]);
    }
    return picture;
}

CoveringPictureResult KindCoveringPicture(const BoardDefinition& board, std::int64_t number, CoveringOrder order) {
    if (number <= 0) {
        // The board before any search: the pieces placed in advance alone.
        const PlacementOptions options = PlacementOptionsOf(board);
        std::vector<std::int32_t> placed;
        for (std::size_t o = 0; o < options.Options.size(); ++o)
            if (IsPlacedCell(board, board.Cells[At(options.Options[o].Anchor)]))
                placed.push_back(static_cast<std::int32_t>(o));
        return {PictureOfKindCovering(board, options, placed), 0};
    }
    std::optional<BoardPicture> kept;
    std::int64_t seen = 0;
    ForEachKindCovering(board, [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
        if (++seen < number) return true;
        kept = PictureOfKindCovering(board, options, covering);
        return false;
    }, nullptr, order);
    return {kept, seen};
}

}  // namespace tessalune
