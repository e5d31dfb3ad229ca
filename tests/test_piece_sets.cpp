// Board files of version 2: the pieces they name or draw, their copies and
// whether they turn over; the problems reported with their lines; writing
// them back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "broken_board_files.h"
#include "catalogue/board_file.h"
#include "catalogue/polyiamonds.h"

namespace tessalune {
namespace {

const std::string Header = "tessalune board 2\nname: N\n";

// A drawing of the given number of cells: rows of up to 100.
std::string BoardOf(int cells) {
    std::string board = "board:\n";
    // BoardOf(130) gives a row of 100 and a row of 30. Rows of 100 stay under the limit of 128
    // columns, and zero cells give the "board:" line alone.
    for (; cells > 0; cells -= 100) board += std::string(static_cast<std::size_t>(std::min(cells, 100)), 'X') + "\n";
    return board;
}

// One word for each kind, with a space after it: the name, an apostrophe if the kind is one-sided,
// then "x" and the copies. "5-2'x2 " is two copies of a one-sided 5-2.
std::string KindSummary(const std::vector<PieceKind>& kinds) {
    std::string text;
    for (const PieceKind& kind : kinds)
        text += kind.Name + (kind.OneSided ? "'" : "") + "x" + std::to_string(kind.Copies) + " ";
    return text;
}

TEST(PieceSets, ItemsGiveKindsInTheirOrder) {
    struct Case {
        std::string pieces;
        int cells;
        std::string kinds;
    };
    // The cells must equal the triangles of all copies, or the file is refused: "tetriamonds x2,
    // moniamonds" needs 2 * 3 * 4 + 1 = 25, and "A, hexiamonds" needs 13 * 6 = 78.
    const Case cases[] = {
        {"tetriamonds", 12, "4-1x1 4-2x1 4-3x1 "},
        {"tetriamonds x2, moniamonds", 25, "4-1x2 4-2x2 4-3x2 1-1x1 "},
        {"A x3 B", 24, "Ax3 Bx1 "},
        // Naming a piece again adds copies of it.
        {"A, hexiamonds", 78, "Ax2 Bx1 Cx1 Dx1 Ex1 Fx1 Gx1 Hx1 Ix1 Jx1 Kx1 Lx1 "},
        // The mirror image of a free piece is the same piece.
        {"5-2 5-2m", 10, "5-2x2 "},
        {"one-sided pentiamonds", 30, "5-1'x1 5-2'x1 5-2m'x1 5-3'x1 5-4'x1 5-4m'x1 "},
        {"one-sided 5-2 x2", 10, "5-2'x2 "},
        {"", 72, "Ax1 Bx1 Cx1 Dx1 Ex1 Fx1 Gx1 Hx1 Ix1 Jx1 Kx1 Lx1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        // The empty case leaves the key out altogether, which gives the twelve hexiamonds. A
        // "pieces:" key with nothing after it is an error, as ProblemsNameTheirLine checks.
        const std::string key = c.pieces.empty() ? "" : "pieces: " + c.pieces + "\n";
        const BoardFileContents contents = ParseBoardFile(Header + key + BoardOf(c.cells));
        EXPECT_EQ(contents.Version, 2);
        EXPECT_EQ(KindSummary(contents.Kinds), c.kinds);
    }
}

TEST(PieceSets, MirrorNoKeepsMirrorImagesApart) {
    // The two files differ only in the mirror line. Where pieces may turn over, 5-2m becomes a
    // second copy of 5-2; otherwise it is a kind of its own.
    const BoardFileContents free = ParseBoardFile(Header + "pieces: 5-2 5-2m\n" + BoardOf(10));
    const BoardFileContents face = ParseBoardFile(Header + "pieces: 5-2 5-2m\nmirror: no\n" + BoardOf(10));
    EXPECT_EQ(KindSummary(free.Kinds), "5-2x2 ");
    EXPECT_EQ(KindSummary(face.Kinds), "5-2x1 5-2mx1 ");
    EXPECT_FALSE(face.Mirror);
    // Six turns of 5-2 when it may not be turned over; its mirror image adds six more when it may.
    EXPECT_EQ(KindOrientations(face.Kinds[0], face.Mirror).size(), 6u);
    EXPECT_EQ(KindOrientations(free.Kinds[0], free.Mirror).size(), 12u);
}

TEST(PieceSets, DrawnPiecesTakeTheBoardsUpDownRule) {
    // A piece is drawn from its own line 0: the same shape drawn one column
    // further right starts with a down triangle and is another piece.
    const BoardFileContents c = ParseBoardFile(Header +
                                               "pieces: hook, bar x2\n"
                                               "piece hook:\n"
                                               "XXX\n"
                                               "X.X\n"
                                               "piece bar:\n"
                                               ".XX\n"
                                               "\n"
                                               "piece unused:\n"
                                               "X\n" +
                                               BoardOf(9));
    // The nine cells are the hook's 5 and two bars of 2. The piece "unused" is drawn but not asked
    // for, so it gives no kind and no error.
    ASSERT_EQ(c.Kinds.size(), 2u);
    EXPECT_EQ(c.Kinds[0].Name, "hook");
    EXPECT_TRUE(c.Kinds[0].Drawn);
    EXPECT_EQ(c.Kinds[0].Form.size(), 5u);
    EXPECT_EQ(c.Kinds[1].Copies, 2);
    // The bar is drawn from column 1 and 2-1 has its own drawing, so both are brought to their
    // canonical shape, mirror images included, before they are compared.
    EXPECT_EQ(CanonicalShape(c.Kinds[1].Form, true), CanonicalShape(PieceNamed("2-1")->Form, true));
}

// A comment ends a piece's drawing, as a blank line does, and is kept.
TEST(PieceSets, ACommentEndsAPiecesDrawing) {
    const BoardFileContents c =
        ParseBoardFile(Header + "pieces: bump\npiece bump:\nX.X\nXXX\n# the bump\n" + BoardOf(5));
    ASSERT_EQ(c.Kinds.size(), 1u);
    EXPECT_EQ(c.Kinds[0].Form.size(), 5u);
    EXPECT_EQ(c.Comments, std::vector<std::string>{"# the bump"});
}

TEST(PieceSets, WritesWhatItReads) {
    const std::string text = Header +
                             "pieces: one-sided 5-4, A x2, bump\n"
                             "mirror: no\n"
                             "piece bump:\n"
                             "X.X\n"
                             "XXX\n" +
                             BoardOf(22);
    // The 22 cells are 5 for 5-4, 12 for two copies of A and 5 for the drawn bump.
    const BoardFileContents c = ParseBoardFile(text);
    const std::string written = BoardFileText(c);
    EXPECT_NE(written.find("pieces: one-sided 5-4, A x2, bump\nmirror: no\npiece bump:\n"), std::string::npos)
        << written;
    const BoardFileContents back = ParseBoardFile(written);
    EXPECT_EQ(back.Kinds, c.Kinds);
    EXPECT_EQ(back.Mirror, c.Mirror);
    EXPECT_EQ(back.Drawing, c.Drawing);
    // A second way round, through the board definition instead of the text, must also keep the
    // kinds.
    EXPECT_EQ(BoardFileOf(BoardFromFile(c)).Kinds, c.Kinds);
}

// Whole families are written by their names, whatever named their pieces;
// anything short of a whole family, piece by piece. Each reads back as the
// same kinds.
TEST(PieceSets, WritesWholeFamiliesByName) {
    struct Case {
        const char* pieces;
        int triangles;
        const char* written;
    };
    for (const Case& test : {
             Case{"tetriamonds, pentiamonds x2", 52, "tetriamonds, pentiamonds x2"},
             Case{"4-1, 4-2, 4-3, 5-1 x2, 5-2 x2, 5-3 x2, 5-4 x2", 52, "tetriamonds, pentiamonds x2"},
             Case{"one-sided pentiamonds x3, hexiamonds", 162, "one-sided pentiamonds x3, hexiamonds"},
             Case{"4-1 x2, 4-2 x2, 4-3", 20, "4-1 x2, 4-2 x2, 4-3"},
             Case{"4-2, 4-1, 4-3", 12, "4-2, 4-1, 4-3"},
             Case{"moniamonds x3, diamonds x2, one-sided tetriamonds", 23, "1-1 x3, 2-1 x2, one-sided tetriamonds"},
             // More copies than one item takes: as many items as they need.
             Case{"diamonds x64, diamonds x64, diamonds x10", 276, "2-1 x64, 2-1 x64, 2-1 x10"},
             Case{"tetriamonds x64, tetriamonds x20", 1008, "tetriamonds x64, tetriamonds x20"},
         }) {
        SCOPED_TRACE(test.pieces);
        const BoardFileContents c =
            ParseBoardFile(Header + "pieces: " + test.pieces + "\n" + BoardOf(test.triangles));
        const std::string written = BoardFileText(c);
        EXPECT_NE(written.find(std::string("pieces: ") + test.written + "\n"), std::string::npos) << written;
        EXPECT_EQ(ParseBoardFile(written).Kinds, c.Kinds);
    }
}

TEST(PieceSets, LimitsThemselvesAreAllowed) {
    // 1024 cells on 64 lines of 128 columns; 256 pieces counting copies.
    std::string board = "board:\n";
    for (int line = 0; line < 64; ++line) board += line < 7 || line == 63 ? std::string(128, 'X') + "\n" : "\n";
    const BoardFileContents c = ParseBoardFile(Header + "pieces: 3-1 x64, 5-1 x64, 4-1 x64, 4-2 x64\n" + board);
    EXPECT_EQ(PieceTotal(c.Kinds), 256);
    // The blank lines inside the drawing count towards its height, so it reaches the limit of 64
    // lines.
    EXPECT_EQ(c.Drawing.size(), 64u);
}

using testing::BrokenFile;

TEST(PieceSets, ProblemsNameTheirLine) {
    std::string tall = "board:\nX\n";
    for (int i = 0; i < 63; ++i) tall += "\n";
    tall += "XX\n";
    const std::vector<BrokenFile> files = {
        {Header + "pieces: nonagons\n" + BoardOf(6), 3, "\"nonagons\" is no family"},
        {Header + "pieces: hexiamonds x0\n" + BoardOf(72), 3, "copies must be x1 to x64, not \"x0\""},
        {Header + "pieces: hexiamonds x65\n" + BoardOf(72), 3, "not \"x65\""},
        {Header + "pieces: x2 A\n" + BoardOf(12), 3, "\"x2\" must follow a piece or a family"},
        {Header + "pieces: A x2 x3\n" + BoardOf(12), 3, "\"x3\" follows copies already given"},
        {Header + "pieces: A one-sided\n" + BoardOf(6), 3, "\"one-sided\" must come before"},
        {Header + "pieces: A;B\n" + BoardOf(12), 3, "\";\" cannot be part of a piece's name"},
        {Header + "pieces:\n" + BoardOf(6), 3, "no pieces"},
        {Header + "pieces: p\npiece p:\nX.X\n" + BoardOf(2), 4, "piece \"p\" is not joined edge to edge"},
        {Header + "pieces: p\npiece p:\nXX\npiece p:\nXX\n" + BoardOf(2), 6, "piece \"p\" is drawn twice (first on line 4)"},
        {Header + "pieces: p\n" + BoardOf(2), 3, "\"p\" is no family, no piece of one"},
        {Header + "pieces: p\npiece p:\n\n" + BoardOf(2), 4, "piece \"p\" has no triangles"},
        {Header + "pieces: p\npiece p:\nXXXXXXXXXXXXX\n" + BoardOf(13), 4, "13 triangles, more than 12"},
        {Header + "pieces: p\npiece p:\nXoX\n" + BoardOf(3), 5, "\"o\" in column 2 of the drawing"},
        {Header + "pieces: A\npiece A:\nXX\n" + BoardOf(6), 4, "the piece name \"A\" is taken by the program"},
        {Header + "pieces: A\npiece x3:\nXX\n" + BoardOf(6), 4, "the piece name \"x3\" is taken by the program: in \"pieces:\" it means copies"},
        {Header + "pieces: A\npiece one-sided:\nXX\n" + BoardOf(6), 4, "\"one-sided\" is taken by the program: in \"pieces:\" it means a one-sided set"},
        {Header + "pieces: moniamonds\nboard:\nXX\n", 4, "the drawing has 2 cells, but the pieces have 1 triangle"},
        {Header + "pieces: A\npiece b.c:\nXX\n" + BoardOf(6), 4, "the piece name \"b.c\" must be 1 to 32"},
        {Header + "pieces: A\npiece:\nXX\n" + BoardOf(6), 4, "a drawn piece needs a name"},
        {Header + "pieces: A\npiece p: XX\n" + BoardOf(6), 4, "starts on the line after"},
        {Header + "pieces: hexiamonds\n" + BoardOf(70), 4, "70 cells, but the pieces have 72 triangles"},
        {Header + "pieces: moniamonds x64, 2-1 x64, 4-1 x64, 4-2 x64, 5-1\n" + BoardOf(10), 3, "more than 256 pieces"},
        {Header + "pieces: moniamonds\n" + BoardOf(1025), 4, "1025 cells, more than 1024"},
        {Header + "pieces: moniamonds\nboard:\n" + std::string(129, 'X') + "\n", 5, "wider than 128 columns"},
        {Header + "pieces: moniamonds\n" + tall, 69, "longer than 64 lines"},
        {Header + "mirror: maybe\n" + BoardOf(72), 3, "mirror must be \"yes\" or \"no\", not \"maybe\""},
        {Header + "syms: 2\n" + BoardOf(72), 3, "the key \"syms\" is for version 1 only"},
        {"tessalune board 1\nname: N\nmirror: no\n" + BoardOf(72), 3, "unknown key \"mirror\""},
    };
    testing::ExpectEachRefused(files);
}

}  // namespace
}  // namespace tessalune
