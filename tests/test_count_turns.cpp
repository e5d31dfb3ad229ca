// Counts that search their own way: on a turned or reflected board, with the
// orientations reduced by the board's symmetries. Each must find what the
// ordered search finds.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "catalogue/board_list.h"
#include "catalogue/board_transform.h"
#include "catalogue/orbit_reduction.h"
#include "search/bitboard/search_engine.h"
#include "search/coverings.h"
#include "search/counting_observer.h"
#include "search/sorted_coverings.h"
#include "search/turn/fastest_turn.h"

namespace tessalune {
namespace {

std::int64_t SearchCount(const std::vector<GridPosition>& cells, PieceSet pieces, const OrientationSets& orientations) {
    struct Work {
        SearchTables Tables;
        SearchPath Path;
        DeadEnds DeadEndCache;
    };
    const auto work = std::make_unique<Work>();
    work->Tables.Build(cells, pieces, orientations);
    CountingObserver counter(work->Path, nullptr, nullptr);
    RunSearch(work->Tables, work->Path, work->DeadEndCache, counter);
    return counter.Coverings();
}

BoardDefinition FileBoard(const std::string& text) { return BoardFromFile(ParseBoardFile(text)); }

// A strip of four pieces with piece 10 in some orientations only, and a
// board of four pieces in every orientation.
const BoardDefinition& SmallBoard(int which) {
    static const BoardDefinition boards[] = {
        BoardFromPattern("harmonica top", 7, 3, BuiltInBoards()[4].Pattern.substr(0, 60)),
        FileBoard("tessalune board 1\nname: three strips\npieces: B D J L\nboard:\n"
                  "...XXXXXXXX\n"
                  "..XXXXXXXX\n"
                  ".XXXXXXXX\n"),
    };
    return boards[which];
}

TEST(BoardTurns, EveryTurnHasAsManyCoveringsWithTheOrientationsTurnedAlong) {
    for (const int which : {0, 1}) {
        const BoardDefinition& board = SmallBoard(which);
        const OrientationSets orientations = SetsOfCounts(SearchedOrientations(board));
        const std::int64_t expected = SearchCount(board.Cells, board.Pieces, orientations);
        ASSERT_GT(expected, 0) << board.Name;
        for (const BoardTransform& t : AllBoardTransforms()) {
            SCOPED_TRACE(board.Name + ", turns " + std::to_string(t.Turns) + (t.Reflect ? ", reflected" : ""));
            EXPECT_EQ(SearchCount(TransformedCells(board.Cells, t), board.Pieces, TransformedOrientations(orientations, t)),
                      expected);
        }
    }
}

TEST(BoardTurns, TurnsComposeOnOrientations) {
    // Six turns by 60 degrees, and two reflections, are the identity.
    for (int piece = 1; piece <= PieceCount; ++piece)
        for (int orient = 1; orient <= Pieces().OrientCount[piece]; ++orient) {
            int turned = orient;
            for (int i = 0; i < 6; ++i) turned = TransformedOrientation(piece, turned, {1, false});
            EXPECT_EQ(turned, orient) << "piece " << piece;
            const int reflected = TransformedOrientation(piece, orient, {0, true});
            EXPECT_EQ(TransformedOrientation(piece, reflected, {0, true}), orient) << "piece " << piece;
        }
}

TEST(OrbitReduction, KeepsOnlySymmetriesThatKeepTheOrientations) {
    const OrientationSets every = SetsOfCounts(Pieces().OrientCount);
    const BoardDefinition hexagon = FileBoard(
        "tessalune board 1\nname: Hexagon 54\npieces: A B C D E F G H I\nboard:\n"
        "..XXXXXXX\n.XXXXXXXXX\nXXXXXXXXXXX\nXXXXXXXXXXX\n.XXXXXXXXX\n..XXXXXXX\n");
    const std::vector<BoardSymmetry> symmetries = Symmetries(hexagon.Cells);
    ASSERT_EQ(symmetries.size(), 12u);
    const OrbitReduction all = ReducedBySymmetries(symmetries, hexagon.Pieces, every);
    EXPECT_EQ(all.Symmetries, 12);
    int kept = 0;
    for (int piece = 1; piece <= PieceCount; ++piece) kept += std::popcount(all.Orientations[piece]);
    int before = 0;
    for (int piece = 1; piece <= PieceCount; ++piece) before += std::popcount(every[piece]);
    EXPECT_EQ(before - kept, 11);  // one piece of twelve orientations keeps one

    // Piece 10 in one orientation: no symmetry but the identity keeps that.
    OrientationSets one = every;
    one[SymmetryPiece] = 1;
    EXPECT_EQ(ReducedBySymmetries(symmetries, hexagon.Pieces, one).Symmetries, 1);

    // Pieces C and E alone: every symmetry keeps one of their orientations.
    EXPECT_EQ(ReducedBySymmetries(symmetries, (1u << 2) | (1u << 4), every).Symmetries, 1);
}

// The count (turned, reduced, on threads) against the ordered search on the
// built-in boards and on the boards kept with the benchmarks; the distinct
// counts against those the least-image test gave.
TEST(CountsOfTheirOwnWay, FindWhatTheOrderedSearchFinds) {
    std::vector<std::pair<BoardDefinition, std::int64_t>> boards;
    const std::int64_t builtInDistinct[] = {5885, 156, 5916, 4968, 749, 710};
    for (int i = 0; i < BuiltInBoards().Size(); ++i) boards.emplace_back(BuiltInBoards()[i], builtInDistinct[i]);
    for (const auto& [file, distinct] : {std::pair<const char*, std::int64_t>{"hexagon-54.board", 8},
                                         {"parallelogram-9x4.board", 74},
                                         {"zigzag-4x18.board", 17}})
        boards.emplace_back(BoardFromFile(ReadBoardFile(std::string(TESSALUNE_BENCH_BOARDS) + "/" + file)), distinct);
    for (const auto& [board, distinct] : boards) {
        SCOPED_TRACE(board.Name);
        const std::int64_t ordered = ForEachCovering(board, [](const Covering&) { return true; });
        EXPECT_EQ(CountCoverings(board, 1), ordered);
        EXPECT_EQ(CountCoverings(board, 2), ordered);
        EXPECT_EQ(CountDistinctCoverings(board, 2), distinct);
    }
}

// A count lays a board out the same way whichever way round it is drawn
// (each way's orientations reduced by its own symmetries), and counts the
// same: the built-in boards in every orientation, drawn each of the twelve
// ways.
TEST(CountsOfTheirOwnWay, LayTheBoardOutAlikeHoweverItIsDrawn) {
    const OrientationSets every = SetsOfCounts(Pieces().OrientCount);
    for (const BoardDefinition& builtIn : BuiltInBoards()) {
        const std::vector<GridPosition> layout =
            TransformedCells(builtIn.Cells, FastestTurnOf(builtIn.Cells, builtIn.Pieces, every, 1,
                                                          TurnOrientations::ReducedOnTurn)
                                                .Transform);
        BoardDefinition board = builtIn;
        board.Syms = 0;
        const std::int64_t coverings = CountCoverings(board, 1);
        for (const BoardTransform& t : AllBoardTransforms()) {
            SCOPED_TRACE(board.Name + ", turns " + std::to_string(t.Turns) + (t.Reflect ? ", reflected" : ""));
            board.Cells = TransformedCells(builtIn.Cells, t);
            const FastestTurn turn =
                FastestTurnOf(board.Cells, board.Pieces, every, 1, TurnOrientations::ReducedOnTurn);
            EXPECT_EQ(TransformedCells(board.Cells, turn.Transform), layout);
            if (t.Turns % 2 == 1) {
                EXPECT_EQ(CountCoverings(board, 1), coverings);
            }
        }
    }
}

// Every covering found as a count searches and sorted into search order:
// the same as the ordered search gives, on one thread and on two; nothing
// for a board with too many to hold or one without six cells a piece.
TEST(SortedCoverings, ComeInTheOrderedSearchsOrder) {
    std::vector<BoardDefinition> boards = {BuiltInBoards()[1], BuiltInBoards()[2], BuiltInBoards()[4]};
    for (const char* file : {"hexagon-54.board", "zigzag-4x18.board"})
        boards.push_back(BoardFromFile(ReadBoardFile(std::string(TESSALUNE_BENCH_BOARDS) + "/" + file)));
    for (const BoardDefinition& board : boards) {
        SCOPED_TRACE(board.Name);
        std::vector<std::string> ordered;
        ForEachCovering(board, [&](const Covering& c) {
            ordered.push_back(CoveringText(board, c));
            return true;
        });
        for (const int threads : {1, 2}) {
            std::vector<std::string> sorted;
            const std::int64_t passed = ForAllCoverings(board, [&](const Covering& c) {
                sorted.push_back(CoveringText(board, c));
                return true;
            }, nullptr, threads);
            EXPECT_EQ(sorted, ordered) << threads << " threads";
            EXPECT_EQ(passed, static_cast<std::int64_t>(ordered.size()));
            ASSERT_TRUE(SortedCoverings(board, threads, ordered.size()).has_value());
            EXPECT_FALSE(SortedCoverings(board, threads, ordered.size() - 1).has_value());
        }
    }
    int seen = 0;
    EXPECT_EQ(ForAllCoverings(BuiltInBoards()[1], [&](const Covering&) { return ++seen < 4; }), 4);
    BoardDefinition fewerPieces = BuiltInBoards()[1];
    fewerPieces.Pieces &= ~1u;
    EXPECT_FALSE(SortedCoverings(fewerPieces, 1, MostSortedCoverings).has_value());
}

// Two parts far apart: some turns of the board have strips too long to
// search, others do not; counts and lists take one of those. Moved further
// apart, no turn can be searched: the count says so, on any thread.
TEST(CountsOfTheirOwnWay, LeaveOutTurnsWithStripsTooLongToSearch) {
    std::string text = "tessalune board 1\nname: Far apart\npieces: A B F H\nboard:\n..XXX\n.XXXXX\n.XX..X\n..X\n";
    for (int line = 4; line < 44; ++line) text += ".\n";
    const std::string far(57, '.');
    text += far + "..XX\n" + far + "...XX\n" + far + "XX.XX\n" + far + "XXXX\n";
    const BoardDefinition board = FileBoard(text);
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        EXPECT_EQ(CountCoverings(board, threads), 1);
        EXPECT_EQ(CountDistinctCoverings(board, threads), 1);
        EXPECT_EQ(ForAllCoverings(board, [](const Covering&) { return true; }, nullptr, threads), 1);
    }
    BoardDefinition further = board;
    for (GridPosition& cell : further.Cells)
        if (cell.Line > 4) cell = {cell.Line + 400, cell.X + 800};
    for (const int threads : {1, 2}) EXPECT_THROW(CountCoverings(further, threads), std::length_error);
}

}  // namespace
}  // namespace tessalune
