// A count cut into parts: the parts together hold every covering exactly
// once, for any number of parts, on boards of the twelve hexiamonds and of
// other piece kinds.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <stdexcept>
#include <string>

#include "catalogue/board_definition.h"
#include "catalogue/board_file.h"
#include "catalogue/board_list.h"
#include "search/count_parts.h"
#include "search/coverings.h"

namespace tessalune {
namespace {

BoardDefinition FileBoard(const std::string& text) { return BoardFromFile(ParseBoardFile(text)); }

// The name is kept apart from board.Name because test names and failure messages are made from it:
// the strip calls itself only "strip" in its text but is listed under a longer name.
struct PartBoard {
    std::string name;
    BoardDefinition board;
};

// In the failure messages, the board's name rather than its bytes.
void PrintTo(const PartBoard& board, std::ostream* out) { *out << board.name; }

std::vector<PartBoard> PartBoards() {
    std::vector<PartBoard> boards;
    for (const BoardDefinition& board : BuiltInBoards()) boards.push_back({board.Name, board});
    // Four triamonds of 3 cells and three diamonds of 2 fill 4*3 + 3*2 = 18 cells, the two rows of
    // 9.
    boards.push_back({"strip of triamonds and diamonds",
                      FileBoard("tessalune board 2\nname: strip\npieces: triamonds x4, diamonds x3\nboard:\n"
                                "XXXXXXXXX\nXXXXXXXXX\n")});
    boards.push_back({"pentiamonds x3",
                      FileBoard("tessalune board 2\nname: P3\npieces: pentiamonds x3\nboard:\n"
                                "...XXXXXXXXXXXXXXXXXXXX\n..XXXXXXXXXXXXXXXXXXXX\n.XXXXXXXXXXXXXXXXXXXX\n")});
    return boards;
}

class CountParts : public ::testing::TestWithParam<PartBoard> {};

TEST_P(CountParts, AddUpToTheWholeCountForAnyNumberOfParts) {
    const BoardDefinition& board = GetParam().board;
    const std::int64_t coverings = CountCoverings(board, 1);
    const std::int64_t distinct = CountDistinctCoverings(board, 1);
    // With no covering at all, sums of 0 would match and the checks below would prove nothing.
    ASSERT_GT(coverings, 0);
    for (const int parts : {1, 2, 7, 64}) {
        SCOPED_TRACE(std::to_string(parts) + " parts");
        PartCount sum;
        int empty = 0;
        for (int part = 1; part <= parts; ++part) {
            const PartCount count = CountPart(board, true, parts, part);
            sum.Coverings += count.Coverings;
            sum.Distinct += count.Distinct;
            if (count.Coverings == 0) ++empty;
        }
        EXPECT_EQ(sum.Coverings, coverings);
        EXPECT_EQ(sum.Distinct, distinct);
        // Dealt out over many subtrees, the coverings reach most parts.
        if (coverings >= 100 * parts) {
            // The quarter is rounded down: 7 parts may leave 7 / 4 = 1 empty, a single part none.
            // A board of 156 coverings is held to this only uncut, since 7 parts ask for 700.
            EXPECT_LE(empty, parts / 4);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, CountParts, ::testing::ValuesIn(PartBoards()),
                         [](const ::testing::TestParamInfo<PartBoard>& param) {
                             std::string name;
                             // gtest wants only letters, digits and underscores in a test name, so
                             // spaces become underscores. The cast is needed because isalnum is
                             // undefined for a negative char.
                             for (const char c : param.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(CountPartsOfOne, AreTheSameOnEveryRunAndRefuseNoPart) {
    const BoardDefinition& board = BuiltInBoards()[0];
    // Parts may be counted in separate runs, so a part must hold the same coverings each time;
    // otherwise the sum could miss some or hold some twice.
    EXPECT_EQ(CountPart(board, false, 7, 3).Coverings, CountPart(board, false, 7, 3).Coverings);
    // Parts are numbered from 1, so 0 and 8 both lie outside a cut into 7. The number of parts
    // itself must lie from 1 to MostParts.
    EXPECT_THROW(CountPart(board, false, 7, 0), std::invalid_argument);
    EXPECT_THROW(CountPart(board, false, 7, 8), std::invalid_argument);
    EXPECT_THROW(CountPart(board, false, 0, 1), std::invalid_argument);
    EXPECT_THROW(CountPart(board, false, MostParts + 1, 1), std::invalid_argument);
}

// The hash tells boards apart by what is counted, not by their names.
TEST(CountedBoardHash, FollowsCellsPiecesAndSymsNotTheName) {
    BoardDefinition board = BuiltInBoards()[2];
    const std::string hash = CountedBoardHash(board);
    EXPECT_EQ(hash.size(), 16u);
    BoardDefinition renamed = board;
    renamed.Name = "another name";
    EXPECT_EQ(CountedBoardHash(renamed), hash);
    // Syms alone is changed here, so a hash taken over cells and pieces only would fail the check.
    BoardDefinition everyOrientation = board;
    everyOrientation.Syms = 0;
    EXPECT_NE(CountedBoardHash(everyOrientation), hash);
    EXPECT_NE(CountedBoardHash(BuiltInBoards()[3]), hash);
}

}  // namespace
}  // namespace tessalune
