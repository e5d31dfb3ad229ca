#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

#include "catalogue/board_definition.h"
#include "search/exact_cover/kind_coverings.h"
#include "progress_display.h"

namespace tessalune::cli {

enum class CoveringForm {
    Line,     // one line each, as CoveringText writes it
    Drawing,  // the board's drawing, each followed by a blank line
};

// "list": the coverings of the board in search order, up to the limit, then
// a line saying how many were listed. Stops early when out fails. The search
// runs on the given number of threads. Progress goes to the stream of
// progress, as its settings say. With distinct only the distinct coverings
// (distinct_coverings.h), in board order, on one thread. An order other
// than board order lists a version-2 board's coverings on one thread.
void ListCoverings(const BoardDefinition& board, std::optional<std::int64_t> limit, CoveringForm form, int threads,
                   bool distinct, CoveringOrder order, std::ostream& out, const ProgressOutput& progress);

}  // namespace tessalune::cli
