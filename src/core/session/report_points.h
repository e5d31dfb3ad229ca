#pragma once

// Where a search session reports to its listener. Placements and removals
// that leave fewer than TopDepth pieces change the top of the search tree,
// where a front end may want a look at the state; removals that leave fewer
// than ProgressDepth pieces bring the progress up to date; deeper down the
// session asks the listener every ProgressPollInterval removals whether it
// wants the progress, and tests for a stop request there.

namespace tessalune::report_points {

constexpr int TopDepth = 3;
constexpr int ProgressDepth = 6;
constexpr int ProgressPollInterval = 1024;

}  // namespace tessalune::report_points
