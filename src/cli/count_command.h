#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "search/count_estimate.h"
#include "progress_display.h"

namespace tessalune::cli {

// "count": one line per board with its name, its number of coverings and
// the time the count took, shown in order as soon as it is known; a total
// time after more than one board. On threads the boards are counted at once
// (see board_counts.h), and each time runs from the board's start to its end. With distinct, the line is "NAME  N coverings,
// M distinct  T s", M counting every orientation up to the board's
// symmetries. A board with a part that no pieces can cover is not searched:
// its line gives 0 coverings and the reason instead of the time. Stops early
// when out fails. Progress goes to the stream of progress, as its settings say.
void CountBoards(const std::vector<BoardDefinition>& boards, int threads, bool distinct, std::ostream& out,
                 const ProgressOutput& progress);

// "count BOARD --parts N --part K": part K of N of the board's count
// (count_parts.h) on one thread, written as one line (part_line.h).
void CountBoardPart(const BoardDefinition& board, int parts, int part, bool distinct, std::ostream& out,
                    const ProgressOutput& progress);

// "count BOARD... --estimate": for each board, "NAME  about 3.1e9 nodes,
// about 2 h 10 min on one thread (probes disagree by up to 40%)", or its
// measure when the search ended while it was measured (count_estimate.h).
void EstimateBoards(const std::vector<BoardDefinition>& boards, bool distinct, std::ostream& out);
std::string EstimateLine(const std::string& name, const CountEstimate& estimate);

// A board's line as count writes it: "NAME  N coverings  T s", or with
// distinct "NAME  N coverings, M distinct  T s".
std::string CountLine(const std::string& name, std::int64_t coverings, std::optional<std::int64_t> distinct,
                      double seconds);

}  // namespace tessalune::cli
