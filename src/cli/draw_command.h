#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "catalogue/board_definition.h"
#include "search/exact_cover/kind_coverings.h"

namespace tessalune::cli {

// "draw": writes the picture the desktop program shows at the given covering
// of the board (in search order; 0 is the empty board of the first set-up)
// to a PNG file, or an SVG file when its name ends in ".svg". A covering
// that does not exist, a file name with another ending or a file that
// cannot be written is a UsageError. "-" writes a PNG to out. In another
// order than board order (a version-2 board's only), the number counts in
// that order.
void DrawCovering(const BoardDefinition& board, std::int64_t number, CoveringOrder order, const std::string& output,
                  std::ostream& out);

// "draw N --distinct": the same for distinct covering number (from 1) of
// the board, as "list --distinct" lists them, each the least of its images.
void DrawDistinctCovering(const BoardDefinition& board, std::int64_t number, const std::string& output,
                          std::ostream& out);

}  // namespace tessalune::cli
