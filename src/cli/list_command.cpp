#include "list_command.h"

#include <ostream>

#include "listed_coverings.h"
#include "message_text.h"
#include "search/exact_cover/kind_coverings.h"
#include "usage_error.h"

namespace tessalune::cli {

namespace {

// The covering in the board's shape and a blank line after it. A line of the
// drawing without cells is written as ".", so that the blank lines only
// separate coverings.
void WriteDrawing(const BoardDefinition& board, const Covering& covering, std::ostream& out) {
    for (const std::string& line : CoveringDrawing(board, covering)) out << (line.empty() ? "." : line) << '\n';
    out << '\n';
}

// A covering of a version-1 board in the form asked.
void WriteCovering(const BoardDefinition& board, const Covering& covering, CoveringForm form, std::ostream& out) {
    if (form == CoveringForm::Drawing)
        WriteDrawing(board, covering, out);
    else
        out << CoveringText(board, covering) << '\n';
}

}  // namespace

void ListCoverings(const BoardDefinition& board, std::optional<std::int64_t> limit, CoveringForm form, int threads,
                   bool distinct, CoveringOrder order, std::ostream& out, const ProgressOutput& progress) {
    const CoveringSelection selection{limit, distinct, order};
    CheckSelection(board, selection);
    // A board of piece kinds: each covering as the line KindCoveringText gives.
    if (SearchedAsPieceKinds(board) && form == CoveringForm::Drawing)
        throw UsageError("--drawing lists boards of hexiamonds, each at most once, turned over freely and none "
                         "placed in advance; this board's coverings are listed as lines that name each piece");
    const CoveringCalls calls{
        [&](const BoardDefinition& every, const Covering& covering) {
            WriteCovering(every, covering, form, out);
            return out.good();
        },
        [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
            out << KindCoveringText(board, options, covering) << '\n';
            return out.good();
        },
    };
    const std::int64_t listed = ForEachSelectedCovering(board, selection, threads, progress, calls);
    out << ListedLine(listed) << '\n';
}

}  // namespace tessalune::cli
