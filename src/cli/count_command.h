#pragma once

#include <iosfwd>
#include <vector>

#include "catalogue/board_definition.h"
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

}  // namespace tessalune::cli
