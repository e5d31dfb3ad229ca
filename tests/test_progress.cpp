// How far a search has got: never back, from 0 to 1.

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <vector>

#include "catalogue/board_file.h"
#include "catalogue/board_list.h"
#include "recording_listener.h"
#include "search/coverings.h"
#include "search/exact_cover/kind_coverings.h"
#include "search/progress.h"
#include "session/search_session.h"

namespace tessalune {
namespace {

::testing::AssertionResult RisesFromZeroToOne(const std::vector<double>& shares, bool ended) {
    if (shares.size() < 3) return ::testing::AssertionFailure() << "only " << shares.size() << " readings";
    for (std::size_t i = 0; i < shares.size(); ++i) {
        if (shares[i] < 0.0 || shares[i] > 1.0) return ::testing::AssertionFailure() << "reading " << i << " is " << shares[i];
        // The same share reached by two ways may differ in its last bits.
        if (i > 0 && shares[i] < shares[i - 1] - 1e-12)
            return ::testing::AssertionFailure() << "reading " << i << " goes back to " << shares[i];
    }
    if (ended && shares.back() != 1.0) return ::testing::AssertionFailure() << "ends at " << shares.back();
    return ::testing::AssertionSuccess();
}

// The gauge of a walk through every covering, read at each one; and of a count.
TEST(Progress, GaugeRisesToOneThroughTheSearch) {
    const BoardDefinition& hexagon = BuiltInBoards()[5];
    ProgressGauge gauge;
    std::vector<double> shares;
    ForEachCovering(hexagon, [&](const Covering&) {
        shares.push_back(gauge.Share());
        return true;
    }, &gauge);
    shares.push_back(gauge.Share());
    EXPECT_TRUE(RisesFromZeroToOne(shares, true));
    EXPECT_LT(shares[shares.size() / 10], 0.5);  // the first tenth of the coverings come early

    ProgressGauge counted;
    EXPECT_EQ(CountCoverings(hexagon, 2, &counted), 710);
    EXPECT_EQ(counted.Share(), 1.0);
}

// The gauge of a board of piece kinds rises through the search in many
// steps, not in a few jumps: the 980 diamond coverings of the hexagon of
// 54 triangles, read at each.
TEST(Progress, GaugeOfPieceKindsRisesInSmallSteps) {
    const BoardDefinition hexagon = BoardFromFile(ParseBoardFile(
        "tessalune board 2\nname: h\npieces: 2-1 x27\nboard:\n"
        "..XXXXXXX\n.XXXXXXXXX\nXXXXXXXXXXX\nXXXXXXXXXXX\n.XXXXXXXXX\n..XXXXXXX\n"));
    ProgressGauge gauge;
    std::vector<double> shares;
    ForEachKindCovering(hexagon, [&](const PlacementOptions&, std::span<const std::int32_t>) {
        shares.push_back(gauge.Share());
        return true;
    }, &gauge);
    ASSERT_EQ(shares.size(), 980u);
    const std::set<double> readings(shares.begin(), shares.end());
    EXPECT_GT(readings.size(), 900u);  // nearly every covering at a share of its own
    shares.push_back(gauge.Share());
    EXPECT_TRUE(RisesFromZeroToOne(shares, true));
}

// What a front end reads at each progress report.
TEST(Progress, SessionProgressRisesAndStopsWhereTheSearchStopped) {
    SearchSession session;
    testing::RecordingListener listener;
    std::vector<double> shares;
    listener.onProgress = [&](const SearchSession& s) { shares.push_back(s.Progress()); };
    session.SetUp(BuiltInBoards()[0]);
    EXPECT_EQ(session.Progress(), 0.0);
    session.Run(listener);
    shares.push_back(session.Progress());
    EXPECT_TRUE(RisesFromZeroToOne(shares, true));

    shares.clear();
    listener.onProgress = [&](const SearchSession& s) {
        shares.push_back(s.Progress());
        if (shares.size() == 200) session.RequestStop();
    };
    session.SetUp(BuiltInBoards()[0]);
    session.Run(listener);
    EXPECT_TRUE(RisesFromZeroToOne(shares, false));
    EXPECT_LT(session.Progress(), 1.0);
}

}  // namespace
}  // namespace tessalune
