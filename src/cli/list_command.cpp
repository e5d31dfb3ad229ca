#include "list_command.h"

#include <ostream>

#include "message_text.h"
#include "search/coverings.h"

namespace tessalune::cli {

namespace {

// The covering in the board's shape and a blank line after it. A line of the
// drawing without cells is written as ".", so that the blank lines only
// separate coverings.
void WriteDrawing(const BoardDefinition& board, const Covering& covering, std::ostream& out) {
    for (const std::string& line : CoveringDrawing(board, covering)) out << (line.empty() ? "." : line) << '\n';
    out << '\n';
}

}  // namespace

void ListCoverings(const BoardDefinition& board, std::optional<std::int64_t> limit, CoveringForm form, int threads,
                   std::ostream& out, const ProgressOutput& progress) {
    std::int64_t listed = 0;
    if (!limit || *limit > 0) {
        ProgressDisplay display(progress, board.Name);
        const auto write = [&](const Covering& covering) {
            if (form == CoveringForm::Drawing)
                WriteDrawing(board, covering, out);
            else
                out << CoveringText(board, covering) << '\n';
            ++listed;
            return out.good() && (!limit || listed < *limit);
        };
        // All of them: found the fastest way and sorted. A few: the ordered
        // search stops at the last one wanted.
        if (limit)
            ForEachCovering(board, write, display.Gauge(), threads);
        else
            ForAllCoverings(board, write, display.Gauge(), threads);
    }
    out << ListedLine(listed) << '\n';
}

}  // namespace tessalune::cli
