// Boards of any polyiamonds (board files of version 2) against the brute
// force of the tests: the families grown triangle by triangle and compared
// with the program's, the counts and distinct counts of small boards, and
// the coverings listed in board order, each once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brute_force.h"
#include "catalogue/board_definition.h"
#include "catalogue/board_file.h"
#include "catalogue/board_transform.h"
#include "catalogue/polyiamonds.h"
#include "grid_geometry.h"
#include "search/count_overflow.h"
#include "search/exact_cover/cell_first_search.h"
#include "search/exact_cover/cover_observers.h"
#include "search/exact_cover/kind_coverings.h"
#include "search/exact_cover/kind_symmetries.h"
#include "search/exact_cover/kind_turn.h"
#include "search/exact_cover/options_traced_back.h"
#include "search/exact_cover/symmetric_coverings.h"
#include "search/distinct_coverings.h"

namespace tessalune {
namespace {

namespace lattice = testing;

// The program's shape as lattice triangles: a position is a drawing's line
// and column.
lattice::Shape LatticeShape(const std::vector<GridPosition>& cells, int line = 0, int column = 0) {
    lattice::Shape shape;
    for (const GridPosition& p : cells) shape.insert(lattice::DrawingTriangle(p.Line + line, p.X + column));
    return shape;
}

std::set<lattice::Shape> CanonicalForms(const std::vector<NamedPiece>& pieces, bool mirror) {
    std::set<lattice::Shape> forms;
    for (const NamedPiece& piece : pieces) forms.insert(lattice::CanonicalForm(LatticeShape(piece.Form), mirror));
    return forms;
}

TEST(PolyiamondFamilies, GrownShapesCountAsKnown) {
    struct Count {
        int size;
        std::size_t free;
        std::size_t oneSided;
    };
    const Count counts[] = {{1, 1, 1}, {2, 1, 1},   {3, 1, 1},   {4, 3, 4},
                            {5, 4, 6}, {6, 12, 19}, {7, 24, 43}, {8, 66, 120}};
    for (const Count& c : counts) {
        SCOPED_TRACE(c.size);
        const std::vector<lattice::Shape> free = lattice::Polyiamonds(c.size, false);
        EXPECT_EQ(free.size(), c.free);
        EXPECT_EQ(lattice::Polyiamonds(c.size, true).size(), c.oneSided);
        for (const lattice::Shape& shape : free) EXPECT_EQ(shape.size(), static_cast<std::size_t>(c.size));
    }
}

// Each family holds every polyiamond of its size once, and its one-sided set
// every one-sided polyiamond once, never turned over.
TEST(PolyiamondFamilies, FamiliesAreTheGrownShapes) {
    ASSERT_EQ(Families().size(), 8u);
    for (int size = 1; size <= 8; ++size) {
        const PolyiamondFamily& family = Families()[static_cast<std::size_t>(size - 1)];
        SCOPED_TRACE(family.Name);
        EXPECT_EQ(family.Size, size);
        EXPECT_EQ(FamilyNamed(family.Name), &family);
        for (const NamedPiece& piece : family.Pieces) {
            EXPECT_EQ(piece.Form.size(), static_cast<std::size_t>(size)) << piece.Name;
            EXPECT_FALSE(piece.OneSided) << piece.Name;
        }
        const std::vector<lattice::Shape> free = lattice::Polyiamonds(size, false);
        EXPECT_EQ(family.Pieces.size(), free.size());
        EXPECT_EQ(CanonicalForms(family.Pieces, true), std::set<lattice::Shape>(free.begin(), free.end()));

        const std::vector<NamedPiece> oneSided = OneSidedPieces(family);
        const std::vector<lattice::Shape> turned = lattice::Polyiamonds(size, true);
        EXPECT_EQ(oneSided.size(), turned.size());
        EXPECT_EQ(CanonicalForms(oneSided, false), std::set<lattice::Shape>(turned.begin(), turned.end()));
        for (const NamedPiece& piece : oneSided) EXPECT_TRUE(piece.OneSided) << piece.Name;
    }
}

// What a board file's "pieces:" names, as the brute force takes it: every
// piece of the family of one size, or one piece by its drawing.
struct Pieces {
    int familySize = 0;  // 0: the drawing
    std::vector<std::string> drawing;
    int copies = 1;
    bool oneSided = false;
};

Pieces Family(int size, int copies = 1) { return {size, {}, copies, false}; }
Pieces OneSidedFamily(int size, int copies = 1) { return {size, {}, copies, true}; }
Pieces Drawn(std::vector<std::string> drawing, int copies = 1) { return {0, std::move(drawing), copies, false}; }
Pieces OneSidedDrawn(std::vector<std::string> drawing, int copies = 1) {
    return {0, std::move(drawing), copies, true};
}

struct KindBoard {
    const char* name;
    std::string file;  // from "pieces:" on
    std::vector<Pieces> pieces;
    std::int64_t coverings;
    std::int64_t distinct;
};

void PrintTo(const KindBoard& b, std::ostream* os) { *os << b.name; }

std::string FileText(const KindBoard& b) { return "tessalune board 2\nname: " + std::string(b.name) + "\n" + b.file; }

// The drawing after "board:".
std::vector<std::string> BoardDrawing(const std::string& file) {
    std::vector<std::string> drawing;
    for (std::size_t at = file.find("board:\n") + 7; at < file.size();) {
        const std::size_t end = file.find('\n', at);
        drawing.push_back(file.substr(at, end - at));
        at = end + 1;
    }
    return drawing;
}

// A piece turns over unless the board says "mirror: no" or the piece is one-sided.
std::vector<lattice::KindPiece> BrutePieces(const KindBoard& b) {
    const bool mirror = b.file.find("\nmirror: no\n") == std::string::npos;
    std::vector<lattice::KindPiece> pieces;
    for (const Pieces& named : b.pieces) {
        const std::vector<lattice::Shape> forms = named.familySize > 0
                                                      ? lattice::Polyiamonds(named.familySize, named.oneSided)
                                                      : std::vector{lattice::DrawingShape(named.drawing)};
        for (const lattice::Shape& form : forms) pieces.push_back({form, named.copies, mirror && !named.oneSided});
    }
    return pieces;
}

BoardDefinition Board(const KindBoard& b) { return BoardFromFile(ParseBoardFile(FileText(b))); }

// Elongated hexagons (7, 9, 9 and 7 triangles; 9, 11, 11 and 9): a half
// turn and two reflections.
const std::string Hexagon32 = "board:\n..XXXXXXX\n.XXXXXXXXX\n.XXXXXXXXX\n..XXXXXXX\n";
const std::string Hexagon40 = "board:\n..XXXXXXXXX\n.XXXXXXXXXXX\n.XXXXXXXXXXX\n..XXXXXXXXX\n";
// A hexagon of alternate sides 1 and 3 (22 triangles): three turns and three reflections.
const std::string Truncated = "board:\nXXXXXXX\nXXXXXXX\n.XXXXX\n..XXX\n";
// A trapezoid (3, 5, 7 and 9 triangles): one reflection.
const std::string Trapezoid = "board:\n....XXX\n...XXXXX\n..XXXXXXX\n.XXXXXXXXX\n";

const std::vector<std::string> Tetriamond1 = {"X", "XX", ".X"};
const std::vector<std::string> Tetriamond1Mirrored = {"..X", ".XX", ".X"};
const std::vector<std::string> Pentiamond2 = {"X", "XX", "XX"};
const std::vector<std::string> Hook = {"XXXXX", "X...."};
const std::vector<std::string> HookMirrored = {"XXXXX", "....X"};

const std::vector<KindBoard> KindBoards = {
    {"hexagon of six", "pieces: moniamonds x2, diamonds x2\nboard:\nXXX\nXXX\n", {Family(1, 2), Family(2, 2)}, 9, 2},
    {"triangle of nine", "pieces: triamonds x3\nboard:\n..X\n.XXX\nXXXXX\n", {Family(3, 3)}, 2, 1},
    // Two parts: which pieces go into which part is part of the choice.
    {"two hexagons",
     "pieces: moniamonds x2, diamonds x2, triamonds x2\n"
     "board:\nXXX.XXX\nXXX.XXX\n",
     {Family(1, 2), Family(2, 2), Family(3, 2)}, 198, 57},
    {"hexagon of 24", "pieces: tetriamonds x2\nboard:\n..XXXXX\n.XXXXXXX\n.XXXXXXX\n..XXXXX\n", {Family(4, 2)}, 6, 1},
    {"trapezoid", "pieces: tetriamonds x2\n" + Trapezoid, {Family(4, 2)}, 14, 7},
    // Fewer coverings, and the reflection no longer counts: 4-1 has no mirror image in the set.
    {"trapezoid, not turned over", "pieces: tetriamonds x2\nmirror: no\n" + Trapezoid, {Family(4, 2)}, 4, 4},
    {"tetriamonds x3",
     "pieces: tetriamonds x3\n"
     "board:\n....XXXXX\n..XXXXXXXXX\n..XXXXXXXXX\n..XXXXXXXXX\n.....XXX\n......X\n",
     {Family(4, 3)}, 30, 15},
    // Reflections map each chiral piece onto its mirror image, also in the set.
    {"one-sided tetriamonds", "pieces: one-sided tetriamonds x2\n" + Hexagon32, {OneSidedFamily(4, 2)}, 70, 19},
    // The same pieces as the board before.
    {"4-1m added, not turned over",
     "pieces: tetriamonds x2, one-sided 4-1m x2\nmirror: no\n" + Hexagon32,
     {Family(4, 2), OneSidedDrawn(Tetriamond1Mirrored, 2)}, 70, 19},
    // A reflection would map the two one-sided 4-1m onto two 4-1 that are not there.
    {"4-1m added",
     "pieces: tetriamonds x2, one-sided 4-1m x2\n" + Hexagon32,
     {Family(4, 2), OneSidedDrawn(Tetriamond1Mirrored, 2)}, 304, 152},
    // Three 4-1 (the one-sided one is another copy) against one 4-1m.
    {"4-1 and 4-1m, unequal copies",
     "pieces: tetriamonds x2, one-sided 4-1m, one-sided 4-1\nmirror: no\n" + Hexagon32,
     {Family(4, 2), OneSidedDrawn(Tetriamond1Mirrored), OneSidedDrawn(Tetriamond1)}, 38, 19},
    {"pentiamonds x2", "pieces: pentiamonds x2\n" + Hexagon40, {Family(5, 2)}, 544, 139},
    {"pentiamonds x2, not turned over", "pieces: pentiamonds x2\nmirror: no\n" + Hexagon40, {Family(5, 2)}, 36, 19},
    {"one-sided pentiamonds",
     "pieces: one-sided pentiamonds\n"
     "board:\n....XXX\n...XXXXX\n..XXXXXXX\n..XXXXXXX\n...XXXXX\n....XXX\n",
     {OneSidedFamily(5)}, 16, 4},
    {"tetriamonds and pentiamonds",
     "pieces: tetriamonds, pentiamonds\n"
     "board:\n....XXXXXXXX\n...XXXXXXXX\n..XXXXXXXX\n.XXXXXXXX\n",
     {Family(4), Family(5)}, 272, 68},
    {"drawn hook",
     "pieces: 5-2 x2, hook x2\npiece hook:\nXXXXX\nX....\n" + Truncated,
     {Drawn(Pentiamond2, 2), Drawn(Hook, 2)}, 6, 1},
    // Each hook one-sided, its mirror image drawn too: the reflections still count.
    {"drawn one-sided hooks",
     "pieces: 5-2 x2, one-sided hook, one-sided koob\n"
     "piece hook:\nXXXXX\nX....\n"
     "piece koob:\nXXXXX\n....X\n" +
         Truncated,
     {Drawn(Pentiamond2, 2), OneSidedDrawn(Hook), OneSidedDrawn(HookMirrored)}, 6, 1},
    // A drawn pentiamond is another copy of 5-1.
    {"drawn 5-1",
     "pieces: pentiamonds, bar\n"
     "piece bar:\nXXX\nX.X\n"
     "board:\n..XXXXXXXXX\n..XXXXXXXXX\n...XXXXXXX\n",
     {Family(5), Drawn({"XXX", "X.X"})}, 10, 5},
    // Ten up triangles and six down, but these pieces cover at most two more up triangles than down.
    {"no covering",
     "pieces: one-sided tetriamonds\nboard:\n....X\n...XXX\n..XXXXX\n.XXXXXXX\n",
     {OneSidedFamily(4)}, 0, 0},
};

const KindBoard& KindBoardNamed(std::string_view name) {
    return *std::find_if(KindBoards.begin(), KindBoards.end(), [&](const KindBoard& b) { return b.name == name; });
}

class KindBoardsAgainstBruteForce : public ::testing::TestWithParam<KindBoard> {};

TEST_P(KindBoardsAgainstBruteForce, CountsAgree) {
    const KindBoard& b = GetParam();
    const lattice::KindBruteForce expected =
        lattice::KindCoveringsByBruteForce(lattice::DrawingShape(BoardDrawing(b.file)), BrutePieces(b));
    EXPECT_EQ(expected.count.coverings, b.coverings);
    EXPECT_EQ(expected.count.distinct, b.distinct);
    const BoardDefinition board = Board(b);
    EXPECT_EQ(CountKindCoverings(board), expected.count.coverings);
    EXPECT_EQ(CountDistinctKindCoverings(board), expected.count.distinct);
    // Shared among threads, small boards' coverings above the split level too.
    for (const int threads : {2, 3}) {
        EXPECT_EQ(CountKindCoverings(board, threads), expected.count.coverings) << threads << " threads";
        EXPECT_EQ(CountDistinctKindCoverings(board, threads), expected.count.distinct) << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(SmallKindBoards, KindBoardsAgainstBruteForce, ::testing::ValuesIn(KindBoards));

// A covering from the program as lattice triangles, each piece with the
// orientations its kind may take.
lattice::KindCovering LatticeCovering(const BoardDefinition& board, const PlacementOptions& options,
                                      std::span<const std::int32_t> covering) {
    lattice::KindCovering pieces;
    for (const std::int32_t o : covering) {
        const PlacementOption& option = options.Options[static_cast<std::size_t>(o)];
        std::vector<GridPosition> cells;
        for (const std::int32_t cell : options.CellsOf(option))
            cells.push_back(board.Cells[static_cast<std::size_t>(cell)]);
        const PieceKind& kind = options.Kinds[static_cast<std::size_t>(option.Kind)];
        const lattice::Shape form = LatticeShape(kind.Form);
        std::set<lattice::Shape> orientations;
        for (int turns = 0; turns < 6; ++turns)
            for (const bool reflect : {false, true})
                if (!reflect || (board.Mirror && !kind.OneSided))
                    orientations.insert(lattice::Normalised(lattice::Transform(form, turns, reflect)));
        pieces.emplace(LatticeShape(cells, board.DrawingLine, board.DrawingColumn), std::move(orientations));
    }
    return pieces;
}

// Board order: each covering's pieces by their first cell, and from one
// covering to the next the pieces' kinds and orientations growing where they
// first differ; so no covering comes twice, and the coverings are the brute
// force's.
TEST(KindCoveringList, ComesInBoardOrderEachOnce) {
    for (const char* name : {"two hexagons", "4-1m added, not turned over", "drawn one-sided hooks"}) {
        SCOPED_TRACE(name);
        const KindBoard& b = KindBoardNamed(name);
        const BoardDefinition board = Board(b);
        const lattice::KindBruteForce expected =
            lattice::KindCoveringsByBruteForce(lattice::DrawingShape(BoardDrawing(b.file)), BrutePieces(b), true);
        std::vector<std::pair<std::int32_t, std::int32_t>> previous;
        std::set<lattice::KindCovering> listed;
        const std::int64_t passed = ForEachKindCovering(
            board, [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
                std::vector<std::pair<std::int32_t, std::int32_t>> key;
                std::int32_t anchor = -1;
                for (const std::int32_t o : covering) {
                    const PlacementOption& option = options.Options[static_cast<std::size_t>(o)];
                    const std::span<const std::int32_t> cells = options.CellsOf(option);
                    EXPECT_EQ(option.Anchor, *std::min_element(cells.begin(), cells.end()));
                    EXPECT_GT(option.Anchor, anchor);
                    anchor = option.Anchor;
                    key.emplace_back(option.Kind, option.Orientation);
                }
                EXPECT_LT(previous, key);
                previous = std::move(key);
                EXPECT_TRUE(listed.insert(LatticeCovering(board, options, covering)).second);
                return true;
            });
        EXPECT_EQ(passed, expected.count.coverings);
        EXPECT_EQ(listed, std::set<lattice::KindCovering>(expected.coverings.begin(), expected.coverings.end()));
    }
}

// Returning false stops the list at that covering: the first coverings as before.
TEST(KindCoveringList, StopsWhenAsked) {
    const BoardDefinition board = Board(KindBoardNamed("two hexagons"));
    std::vector<std::vector<std::int32_t>> all;
    ForEachKindCovering(board, [&](const PlacementOptions&, std::span<const std::int32_t> covering) {
        all.emplace_back(covering.begin(), covering.end());
        return true;
    });
    ASSERT_GT(all.size(), 3u);
    std::vector<std::vector<std::int32_t>> first;
    const std::int64_t passed =
        ForEachKindCovering(board, [&](const PlacementOptions&, std::span<const std::int32_t> covering) {
            first.emplace_back(covering.begin(), covering.end());
            return first.size() < 3;
        });
    EXPECT_EQ(passed, 3);
    EXPECT_EQ(first, std::vector<std::vector<std::int32_t>>(all.begin(), all.begin() + 3));
}

// The options of each covering, in the order found, up to limit coverings.
using CoveringList = std::vector<std::vector<std::int32_t>>;

CoveringList DancingLinksFirstCell(const PlacementOptions& options, std::size_t limit) {
    CoveringList list;
    DancingLinks links(options);
    CoveringVisitor visitor(options, [&](std::span<const std::int32_t> covering) {
        list.emplace_back(covering.begin(), covering.end());
        return list.size() < limit;
    });
    links.Search(ChoiceRule::FirstCell, visitor);
    return list;
}

CoveringList CellFirst(const BoardDefinition& board, const PlacementOptions& options, std::size_t limit,
                       int* windowWords = nullptr) {
    CoveringList list;
    const CellFirstTables tables(options, board.Cells);
    if (windowWords != nullptr) *windowWords = tables.Words;
    CoveringVisitor visitor(options, [&](std::span<const std::int32_t> covering) {
        list.emplace_back(covering.begin(), covering.end());
        return list.size() < limit;
    });
    WithCellFirstSearch(options, tables, [&](auto& search) { search.Search(visitor); });
    return list;
}

// The search on the board's bits finds what dancing links finds with the
// first-cell rule, in the same order: on every small board above (walled-in
// regions passed over, moniamonds among the pieces, no covering), and on
// long strips whose pieces reach past one word of the window, or three.
TEST(CellFirstSearch, FindsDancingLinksFirstCellCoveringsInOrder) {
    for (const KindBoard& b : KindBoards) {
        SCOPED_TRACE(b.name);
        const BoardDefinition board = Board(b);
        const PlacementOptions options = PlacementOptionsOf(board);
        EXPECT_EQ(CellFirst(board, options, SIZE_MAX), DancingLinksFirstCell(options, SIZE_MAX));
    }
    // Moniamonds, placed last, cover whatever the longer pieces leave.
    const auto lines = [](int count, int length) {
        std::string drawing;
        for (int line = 0; line < count; ++line) drawing += std::string(static_cast<std::size_t>(length), 'X') + "\n";
        return drawing;
    };
    const struct {
        std::string file;
        int words;
    } strips[] = {
        {"pieces: 4-2 x15, moniamonds x60\nboard:\n" + lines(2, 60), 2},
        {"pieces: 4-2 x25, moniamonds x50, moniamonds x50\nboard:\n" + lines(2, 100), 3},
        {"pieces: 4-2 x32, moniamonds x64, moniamonds x64\nboard:\n" + lines(2, 128), 4},
        {"pieces: A x32, moniamonds x64, moniamonds x64, moniamonds x64\nboard:\n" + lines(3, 128), 8},
    };
    for (const auto& strip : strips) {
        const BoardDefinition board = BoardFromFile(ParseBoardFile("tessalune board 2\nname: strip\n" + strip.file));
        const PlacementOptions options = PlacementOptionsOf(board);
        int words = 0;
        const CoveringList found = CellFirst(board, options, 300, &words);
        EXPECT_EQ(words, strip.words);
        EXPECT_EQ(found.size(), 300u);
        EXPECT_EQ(found, DancingLinksFirstCell(options, 300));
    }
}

// Every small board above, and one with pieces placed in advance whose
// pieces stay face up.
std::vector<BoardDefinition> SmallBoardsAndPlacedPieces() {
    std::vector<BoardDefinition> boards;
    for (const KindBoard& b : KindBoards) boards.push_back(Board(b));
    boards.push_back(BoardFromFile(ParseBoardFile("tessalune board 2\nname: placed\npieces: pentiamonds x2\n"
                                                  "mirror: no\nboard:\n..aaaaaXXXX\n.XXXXXXXXXXX\n"
                                                  ".XXXXXXXXXXX\n..XXXXbbbbb\n")));
    return boards;
}

// The distinct coverings from the coverings each symmetry keeps are those
// a test of every covering finds: on boards of many coverings whose
// symmetries turn by 60 and 120 degrees and reflect, pieces lying on their
// own images (moniamonds and diamonds at the centre), copies in orbits of
// one kind and of two, and pieces placed in advance.
TEST(DistinctCoverings, AreTheMeanOfTheCoveringsEachSymmetryKeeps) {
    const std::string hexagon = "board:\n..XXXXX\n.XXXXXXX\n.XXXXXXX\n..XXXXX\n";
    std::vector<BoardDefinition> boards = SmallBoardsAndPlacedPieces();
    for (const char* pieces : {"diamonds x6, triamonds x4", "moniamonds x6, diamonds x9", "triamonds x8",
                               "one-sided tetriamonds x1, diamonds x4"})
        boards.push_back(BoardFromFile(ParseBoardFile(std::string("tessalune board 2\nname: ") + pieces +
                                                      "\npieces: " + pieces + "\n" + hexagon)));
    for (const BoardDefinition& board : boards) {
        SCOPED_TRACE(board.Name);
        std::int64_t tested = 0;
        ForEachDistinctKindCovering(board, [&](const PlacementOptions&, std::span<const std::int32_t>) {
            ++tested;
            return true;
        });
        EXPECT_EQ(DistinctFromKeptCoverings(board, KindSymmetries(board), CountKindCoverings(board)), tested);
    }
}

std::string WayOf(const BoardDefinition& board, const BoardTransform& transform) {
    return board.Name + ", turned " + std::to_string(transform.Turns) + (transform.Reflect ? ", reflected" : "");
}

// Each option of a board turned traces back to the board's option of its
// kind on the same triangles, each of the board's once: on every small
// board above, and with pieces placed in advance on a board whose pieces
// stay face up.
TEST(OptionsTracedBack, AreTheSamePlacements) {
    const std::vector<BoardDefinition> boards = SmallBoardsAndPlacedPieces();
    for (const BoardDefinition& board : boards) {
        const PlacementOptions options = PlacementOptionsOf(board);
        for (int turns = 0; turns < 6; ++turns) {
            SCOPED_TRACE(WayOf(board, {turns, false}));
            const PlacementOptions turned = PlacementOptionsOf(TransformedKindBoard(board, {turns, false}));
            ASSERT_EQ(turned.Options.size(), options.Options.size());
            OptionsTracedBack back(board, options, turns, turned);
            const std::vector<int> image = TransformedIndices(board.Cells, {turns, false});
            std::set<std::int32_t> traced;
            for (std::size_t o = 0; o < turned.Options.size(); ++o) {
                const std::int32_t b = back(static_cast<std::int32_t>(o));
                traced.insert(b);
                const PlacementOption& source = options.Options[static_cast<std::size_t>(b)];
                std::vector<std::int32_t> sourceCells;
                for (const std::int32_t cell : options.CellsOf(source)) sourceCells.push_back(image[static_cast<std::size_t>(cell)]);
                std::sort(sourceCells.begin(), sourceCells.end());
                const auto cells = turned.CellsOf(turned.Options[o]);
                ASSERT_EQ(source.Kind, turned.Options[o].Kind) << "option " << o;
                ASSERT_EQ(sourceCells, std::vector<std::int32_t>(cells.begin(), cells.end())) << "option " << o;
            }
            EXPECT_EQ(traced.size(), options.Options.size());
        }
    }
}

// The furthest cell of the options on each anchor, found without making
// them, is that of the options made: on every small board above and every
// way of laying it, and on a board with pieces placed in advance; also from
// the orientations of the board as drawn (turns) or reflected once
// (reflections), which the choice of a way shares among the ways.
TEST(FurthestCellsOfAnchors, AreThoseOfTheOptions) {
    const std::vector<BoardDefinition> boards = SmallBoardsAndPlacedPieces();
    for (const BoardDefinition& board : boards) {
        const std::vector<std::vector<Shape>> turned = OrientationsOfKinds(board);
        const std::vector<std::vector<Shape>> reflected = OrientationsOfKinds(TransformedKindBoard(board, {0, true}));
        for (const BoardTransform& transform : AllBoardTransforms()) {
            SCOPED_TRACE(WayOf(board, transform));
            const BoardDefinition moved = TransformedKindBoard(board, transform);
            const PlacementOptions options = PlacementOptionsOf(moved);
            std::vector<std::int32_t> furthest(moved.Cells.size(), -1);
            for (const PlacementOption& option : options.Options) {
                std::int32_t& cell = furthest[static_cast<std::size_t>(option.Anchor)];
                cell = std::max(cell, options.CellsOf(option).back());
            }
            EXPECT_EQ(FurthestCellsOfAnchors(moved), furthest);
            EXPECT_EQ(FurthestCellsOfAnchors(moved, transform.Reflect ? reflected : turned), furthest);
        }
    }
}

// A count may search the board turned or reflected: every one of the twelve
// ways of laying each small board above (one whose pieces stay face up and
// chiral drawn pieces among them), and a board with pieces placed in
// advance, has the same placements one for one and the same counts.
TEST(TransformedKindBoard, HasTheBoardsCounts) {
    std::vector<std::pair<BoardDefinition, std::pair<std::int64_t, std::int64_t>>> boards;
    for (const KindBoard& b : KindBoards) boards.push_back({Board(b), {b.coverings, b.distinct}});
    const BoardDefinition placed = BoardFromFile(ParseBoardFile(
        "tessalune board 2\nname: placed\npieces: one-sided tetriamonds x2\nboard:\n"
        "..aaaaXXX\n.XXXXXXXXX\n.XXXXXXXXX\n..XXXXXXX\n"));
    boards.push_back({placed, {CountKindCoverings(placed), CountDistinctKindCoverings(placed)}});
    for (const auto& [board, counts] : boards) {
        const std::size_t options = PlacementOptionsOf(board).Options.size();
        for (const BoardTransform& transform : AllBoardTransforms()) {
            SCOPED_TRACE(WayOf(board, transform));
            const BoardDefinition moved = TransformedKindBoard(board, transform);
            EXPECT_EQ(PlacementOptionsOf(moved).Options.size(), options);
            EXPECT_EQ(CountKindCoverings(moved), counts.first);
            EXPECT_EQ(CountDistinctKindCoverings(moved), counts.second);
        }
    }
}

// A stop requested on the gauge ends the search within its test interval,
// with the board as it was: the search then finds the same coverings again.
TEST(CellFirstSearch, StopsWhenTheGaugeAsks) {
    const BoardDefinition board = BoardFromFile(ParseBoardFile(
        "tessalune board 2\nname: strip\npieces: 4-2 x15, moniamonds x60\nboard:\n" + std::string(60, 'X') + "\n" +
        std::string(60, 'X') + "\n"));
    const PlacementOptions options = PlacementOptionsOf(board);
    const CellFirstTables tables(options, board.Cells);
    ProgressGauge gauge;
    std::int64_t found = 0;
    CoveringVisitor stopping(options, [&](std::span<const std::int32_t>) {
        if (++found == 2) gauge.RequestStop();
        return true;
    });
    WithCellFirstSearch(options, tables, [&](auto& search) {
        search.Search(stopping, &gauge);
        EXPECT_LE(found, 2 + CellFirstSearch<1>::StopTestInterval);
        CoveringList again;
        CoveringVisitor first(options, [&](std::span<const std::int32_t> covering) {
            again.emplace_back(covering.begin(), covering.end());
            return again.size() < 10;
        });
        search.Search(first);
        EXPECT_EQ(again, CellFirst(board, options, 10));
    });
}

// A hexagon of side n covered by n * n * 3 diamonds (lozenges), drawn as a
// board file.
BoardDefinition DiamondHexagon(int n) {
    std::string file = "tessalune board 2\nname: hexagon\npieces: ";
    for (int left = 3 * n * n; left > 0; left -= 64) file += "diamonds x" + std::to_string(std::min(left, 64)) + ", ";
    file.resize(file.size() - 2);
    file += "\nboard:\n";
    for (int line = 0; line < 2 * n; ++line) {
        const int fromMiddle = line < n ? n - 1 - line : line - n;  // 0 on the middle two lines
        file += std::string(static_cast<std::size_t>(n + 1 + fromMiddle), '.') +
                std::string(static_cast<std::size_t>(4 * n - 1 - 2 * fromMiddle), 'X') + "\n";
    }
    return BoardFromFile(ParseBoardFile(file));
}

// The count keeps what the subtrees below states held, and so counts
// coverings by the hundred million: the diamond coverings of hexagons are
// MacMahon's plane partitions in a box, a product formula. A count past
// the range of 64 bits is refused, not wrapped round.
TEST(CellFirstSearch, CountsMacMahonsHexagons) {
    const std::int64_t macMahon[] = {0, 2, 20, 980, 232848, 267227532, 1478619421136, 39405996318420160};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const BoardDefinition hexagon = DiamondHexagon(n);
        EXPECT_EQ(hexagon.Cells.size(), static_cast<std::size_t>(6 * n * n));
        EXPECT_EQ(CountKindCoverings(hexagon), macMahon[n]);
        EXPECT_EQ(CountKindCoverings(hexagon, 2), macMahon[n]);
    }
    // Their distinct coverings under the hexagon's twelve symmetries: up to
    // side 5 as a test of every covering finds them (side 5 in minutes);
    // sides 6 and 7 need the orbit search's memo of long keys.
    const std::int64_t distinct[] = {0, 1, 6, 113, 20174, 22306955, 123222909271, 3283834214485890};
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(CountDistinctKindCoverings(DiamondHexagon(n)), distinct[n]) << n;
    // Refused on threads too: the thread that finds the count too large
    // stops the others, though no gauge is given.
    for (const int threads : {1, 2, 8}) EXPECT_THROW(CountKindCoverings(DiamondHexagon(8), threads), CountOverflow);
}

// Where a piece has one copy and every symmetry maps it onto itself, the
// count searches one placement of it in each set of placements that the
// symmetries map onto one another, weighted by the set's size: the weights
// of the piece's placements kept add up to all its placements, and the
// boards above whose counts agree with the brute force go through the cut.
TEST(KindSymmetryCut, KeepsOnePlacementOfEachSetWeightedByItsSize) {
    for (const char* name : {"tetriamonds and pentiamonds", "one-sided pentiamonds"}) {
        SCOPED_TRACE(name);
        const BoardDefinition board = Board(KindBoardNamed(name));
        const PlacementOptions all = PlacementOptionsOf(board);
        const WeightedOptions cut = CutBySymmetries(board, all);
        ASSERT_EQ(cut.Weight.size(), cut.Options.Options.size());
        ASSERT_LT(cut.Options.Options.size(), all.Options.size());
        const auto heavy = std::find_if(cut.Weight.begin(), cut.Weight.end(), [](std::int64_t w) { return w != 1; });
        ASSERT_NE(heavy, cut.Weight.end());
        const std::int32_t cutKind = cut.Options.Options[static_cast<std::size_t>(heavy - cut.Weight.begin())].Kind;
        std::int64_t weights = 0;
        for (std::size_t o = 0; o < cut.Weight.size(); ++o)
            if (cut.Options.Options[o].Kind == cutKind) weights += cut.Weight[o];
        const auto placements = std::count_if(all.Options.begin(), all.Options.end(),
                                              [&](const PlacementOption& o) { return o.Kind == cutKind; });
        EXPECT_EQ(weights, placements);
    }
}

}  // namespace
}  // namespace tessalune
