// Pictures of the coverings of boards of piece kinds: every piece filled in
// its own colour, copies of one kind told apart, the outside white.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <span>
#include <string>

#include "catalogue/board_definition.h"
#include "catalogue/board_file.h"
#include "file_contents.h"
#include "catalogue/index_at.h"
#include "picture/board_drawing.h"
#include "picture/kind_colors.h"
#include "search/exact_cover/cell_index.h"
#include "search/exact_cover/kind_coverings.h"
#include "session/covering_picture.h"

namespace tessalune {
namespace {

// The hexagon of 24 triangles with two sets of the tetriamonds: six coverings.
BoardDefinition Hexagon() {
    // The rows hold 5 + 7 + 7 + 5 = 24 cells, and two sets of the three tetriamonds fill 2 * 3 * 4
    // = 24, so a covering uses all six pieces.
    return BoardFromFile(ParseBoardFile("tessalune board 2\nname: h\npieces: tetriamonds x2\nboard:\n"
                                        "..XXXXX\n.XXXXXXX\n.XXXXXXX\n..XXXXX\n"));
}

TEST(KindPictures, EachPieceIsFilledInItsColourAndCopiesDiffer) {
    const BoardDefinition board = Hexagon();
    int coverings = 0;
    ForEachKindCovering(board, [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
        ++coverings;
        const BoardPicture picture = PictureOfKindCovering(board, options, covering);
        Canvas canvas(ImageWidth, ImageHeight);
        DrawBoard(canvas, picture);
        const Scale scale = BoardScale(ImageWidth, picture.Width);
        std::set<Color> colours;
        // Pieces count from 0 in the covering but from 1 in the cell values, so piece p is looked
        // up as p + 1. The set drops repeats, which makes it smaller than the covering as soon as
        // two pieces share a colour.
        for (std::size_t p = 0; p < covering.size(); ++p) colours.insert(picture.ColorOf(static_cast<int>(p + 1)));
        EXPECT_EQ(colours.size(), covering.size()) << "two pieces share a colour";
        for (const PictureCell& cell : picture.Cells) {
            // XShift moves a cell from the board's column to the drawn one; the pixel read must
            // use the same shift as the drawing.
            const Point centre = FillPoint(scale, {cell.Line, cell.X + picture.XShift});
            EXPECT_EQ(canvas.Pixel(centre.X, centre.Y), picture.ColorOf(cell.Value))
                << "covering " << coverings << ", cell " << cell.Line << "." << cell.X;
            EXPECT_GT(cell.Value, 0);
        }
        EXPECT_EQ(canvas.Pixel(0, 0), 0xFFFFFFu);
        // True only while no expectation of this test has failed. The count of 6 below relies on
        // the search going on after each true.
        return !::testing::Test::HasFailure();
    });
    EXPECT_EQ(coverings, 6);
}

// Where a board is wide, its triangles are a few pixels across and the
// middle of a strip can lie on an outline: every piece is filled all the
// same. A triangle's centroid shows its piece's colour, or the outline
// where that covers the triangle; never the white of a piece left unfilled.
TEST(KindPictures, PiecesOfWideBoardsAreFilled) {
    const std::string row68(68, 'X');
    for (const std::string& file : {
             "pieces: tetriamonds x22, 4-1 x2\nboard:\n" + row68 + "\n" + row68 + "\n" + row68 + "\n" + row68 + "\n",
             "pieces: 2-1 x36\nboard:\n" + std::string(72, 'X') + "\n",
         }) {
        const BoardDefinition board = BoardFromFile(ParseBoardFile("tessalune board 2\nname: w\n" + file));
        const std::optional<BoardPicture> picture = KindCoveringPicture(board, 1, {ListOrder::Fast, 0}).Picture;
        ASSERT_TRUE(picture) << file;
        Canvas canvas(ImageWidth, ImageHeight);
        DrawBoard(canvas, *picture);
        const Scale scale = BoardScale(ImageWidth, picture->Width);
        int white = 0;
        for (const PictureCell& cell : picture->Cells) {
            const MarkSquare mark = MarkAt(scale, {cell.Line, cell.X + picture->XShift});
            const Color centre = canvas.Pixel((mark.Left + mark.Right) / 2, (mark.Top + mark.Bottom) / 2);
            if (centre == 0xFFFFFFu) ++white;
            else if (centre != 0) EXPECT_EQ(centre, picture->ColorOf(cell.Value));
        }
        EXPECT_EQ(white, 0) << file << "(at " << scale.B << " pixels a side)";
    }
}

// Pieces that touch are drawn apart: copies of one kind in different shades,
// kinds of close hues in colours that look apart. Every covering of the
// hexagon of 24 triangles by twelve diamonds, and by six diamonds and four
// triamonds; the first coverings of boards of many kinds.
TEST(KindPictures, PiecesSideBySideLookApart) {
    const std::string hexagon = "\nboard:\n..XXXXX\n.XXXXXXX\n.XXXXXXX\n..XXXXX\n";
    const struct {
        std::string file;
        int most;  // coverings looked at
    } boards[] = {
        {"tessalune board 2\nname: h\npieces: diamonds x12" + hexagon, 1000},
        {"tessalune board 2\nname: h\npieces: diamonds x6, triamonds x4" + hexagon, 1000},
        {testing::FileContents(TESSALUNE_BENCH_PIECE_SETS "/pentiamonds-x4.board"), 2000},
        {testing::FileContents(TESSALUNE_BENCH_FIRST_COVERING "/heptiamonds-168.board"), 20},
    };
    const auto kindOf = [](const PlacementOptions& options, std::span<const std::int32_t> covering, int piece) {
        return options.Options[At(covering[At(piece - 1)])].Kind;
    };
    for (const auto& [file, most] : boards) {
        const BoardDefinition board = BoardFromFile(ParseBoardFile(file));
        SCOPED_TRACE(board.Name);
        const CellIndex index(board.Cells);
        int coverings = 0;
        const auto look = [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
            ++coverings;
            const BoardPicture picture = PictureOfKindCovering(board, options, covering);
            for (std::size_t a = 0; a < board.Cells.size(); ++a)
                for (const GridPosition& n : EdgeNeighbours(board.Cells[a])) {
                    const std::int32_t b = index.At(n);
                    if (b < 0) continue;
                    const int p = picture.Cells[a].Value;
                    const int q = picture.Cells[At(b)].Value;
                    if (p == q) continue;
                    if (kindOf(options, covering, p) == kindOf(options, covering, q))
                        EXPECT_NE(picture.ColorOf(p), picture.ColorOf(q))
                            << "covering " << coverings << ": copies " << p << " and " << q;
                    else
                        EXPECT_GE(ColorDistance(picture.ColorOf(p), picture.ColorOf(q)), LeastNeighbourDistance)
                            << "covering " << coverings << ": pieces " << p << " and " << q;
                }
            return !::testing::Test::HasFailure() && coverings < most;
        };
        ForEachKindCovering(board, look, nullptr, {ListOrder::Fast, 0});
        EXPECT_GT(coverings, 1);
    }
}

TEST(KindPictures, ACoveringPastTheLastGivesNoPictureButTheCount) {
    const BoardDefinition board = Hexagon();
    EXPECT_TRUE(KindCoveringPicture(board, 6).Picture.has_value());
    // 6 is the last covering's number, so 7 is the first one past it; the result still carries the
    // full count.
    const CoveringPictureResult past = KindCoveringPicture(board, 7);
    EXPECT_FALSE(past.Picture.has_value());
    EXPECT_EQ(past.Coverings, 6);
    // The empty board: every cell free and white, the outside too.
    const BoardPicture empty = *KindCoveringPicture(board, 0).Picture;
    Canvas canvas(ImageWidth, ImageHeight);
    DrawBoard(canvas, empty);
    const Scale scale = BoardScale(ImageWidth, empty.Width);
    for (const PictureCell& cell : empty.Cells) {
        const Point centre = FillPoint(scale, {cell.Line, cell.X + empty.XShift});
        EXPECT_EQ(canvas.Pixel(centre.X, centre.Y), 0xFFFFFFu);
    }
    EXPECT_EQ(canvas.Pixel(0, 0), 0xFFFFFFu);
}

TEST(KindPictures, HexiamondsKeepTheirColours) {
    const std::vector<PieceKind> kinds = {{"B", {}, 1}, {"4-1", {}, 2}, {"L", {}, 1}};
    // The second argument is the kind's index in the vector, the third the copy's, from 0. B and L
    // stand at indexes 0 and 2 but get entries 2 and 12, so the colour does not follow the
    // position.
    EXPECT_EQ(KindColor(kinds, 0, 0), PieceColors[2]);
    EXPECT_EQ(KindColor(kinds, 2, 0), PieceColors[12]);
    EXPECT_NE(KindColor(kinds, 1, 0), KindColor(kinds, 1, 1));
}

}  // namespace
}  // namespace tessalune
