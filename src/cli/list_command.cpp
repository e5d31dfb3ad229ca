#include "list_command.h"

#include <ostream>

#include "message_text.h"
#include "search/coverings.h"
#include "search/distinct_coverings.h"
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

// A board of piece kinds: each covering as the line KindCoveringText gives.
void ListKindCoverings(const BoardDefinition& board, std::optional<std::int64_t> limit, CoveringForm form,
                       bool distinct, CoveringOrder order, std::ostream& out, const ProgressOutput& progress) {
    if (form == CoveringForm::Drawing)
        throw UsageError("--drawing lists the coverings of version-1 boards only: a version-2 board's pieces "
                         "have names of more than one letter");
    std::int64_t listed = 0;
    if (!limit || *limit > 0) {
        ProgressDisplay display(progress, board.Name);
        const auto write = [&](const PlacementOptions& options, std::span<const std::int32_t> covering) {
            out << KindCoveringText(board, options, covering) << '\n';
            ++listed;
            return out.good() && (!limit || listed < *limit);
        };
        if (distinct)
            ForEachDistinctKindCovering(board, write, display.Gauge());
        else
            ForEachKindCovering(board, write, display.Gauge(), order);
    }
    out << ListedLine(listed) << '\n';
}

}  // namespace

void ListCoverings(const BoardDefinition& board, std::optional<std::int64_t> limit, CoveringForm form, int threads,
                   bool distinct, CoveringOrder order, std::ostream& out, const ProgressOutput& progress) {
    if (order.Order != ListOrder::Board && distinct)
        throw UsageError("--distinct lists in board order only: the least of each set's images");
    const bool kinds = HasPieceKinds(board) && !AsHexiamondBoard(board);
    if (order.Order != ListOrder::Board && !kinds)
        throw UsageError("--order fast and --random list version-2 boards of other pieces than the twelve "
                         "hexiamonds each once; this board lists in board order, which is fast for it");
    if (kinds) {
        ListKindCoverings(board, limit, form, distinct, order, out, progress);
        return;
    }
    if (distinct) {
        const BoardDefinition searched = AsHexiamondBoard(board).value_or(board);
        std::int64_t listed = 0;
        if (!limit || *limit > 0) {
            ProgressDisplay display(progress, board.Name + ", distinct");
            ForEachDistinctCovering(
                searched,
                [&](const BoardDefinition& every, const Covering& covering) {
                    WriteCovering(every, covering, form, out);
                    ++listed;
                    return out.good() && (!limit || listed < *limit);
                },
                display.Gauge());
        }
        out << ListedLine(listed) << '\n';
        return;
    }
    std::int64_t listed = 0;
    if (!limit || *limit > 0) {
        ProgressDisplay display(progress, board.Name);
        const auto write = [&](const Covering& covering) {
            WriteCovering(board, covering, form, out);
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
