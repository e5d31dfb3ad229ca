#include "cli.h"

#include <algorithm>
#include <iostream>
#include <ostream>

#include "board_argument.h"
#include "boards_command.h"
#include "catalogue/board_list.h"
#include "check_command.h"
#include "command_line.h"
#include "count_command.h"
#include "draw_command.h"
#include "export_command.h"
#include "fd_output_buffer.h"
#include "list_command.h"
#include "merge_command.h"
#include "message_text.h"
#include "number_argument.h"
#include "output_file.h"
#include "pieces_command.h"
#include "search/count_parts.h"
#include "search/coverings.h"
#include "search/threads/worker_threads.h"
#include "sheet_command.h"
#include "usage_error.h"

namespace tessalune::cli {

namespace {

// The order that list (or draw --sheet) --order or --random asks for.
CoveringOrder ListOrderOf(const CommandLine& line) {
    // Checked first, since the next line would otherwise let --random win without a word.
    if (line.Random && line.Order) throw UsageError("--random is an order of its own: give --order or --random");
    if (line.Random) return {ListOrder::Random, static_cast<std::uint64_t>(ParseNumber(*line.Random, 0, "--random"))};
    // The default CoveringOrder stands for "board", so leaving the option out and naming "board"
    // give the same order.
    if (!line.Order || *line.Order == "board") return {};
    if (*line.Order == "fast") return {ListOrder::Fast, 0};
    throw UsageError("--order is \"board\" or \"fast\", not " + Quoted(*line.Order));
}

// --threads, or one per idle processor; at most MaxCountThreads, also for a
// number past the range of any count.
int ThreadCount(const CommandLine& line) {
    const std::int64_t threads =
        line.Threads ? ParseNumberUpTo(*line.Threads, 1, "--threads", MaxCountThreads) : DefaultThreadCount();
    return static_cast<int>(std::min<std::int64_t>(threads, MaxCountThreads));
}

void Count(const CommandLine& line, std::ostream& out, std::ostream& err, const ProgressSettings& progress) {
    if (line.Parts) {
        const auto parts = static_cast<int>(ParseNumber(*line.Parts, 1, "--parts", MostParts));
        // The number of parts is the upper limit for the part: with --parts 4, --part runs from 1
        // to 4. Part is read without a test, so it must be set whenever Parts is.
        const auto part = static_cast<int>(ParseNumber(*line.Part, 1, "--part", parts));
        CountBoardPart(ResolveBoard(line.Boards.front()), parts, part, line.Distinct, out, {err, progress});
        return;
    }
    std::vector<BoardDefinition> boards;
    // All names are resolved before any counting starts, so a bad last name fails at once and not
    // after a long count.
    for (const std::string& name : line.Boards) boards.push_back(ResolveBoard(name));
    // No board named means all the built-in ones.
    if (boards.empty()) boards.assign(BuiltInBoards().begin(), BuiltInBoards().end());
    if (line.Estimate) {
        EstimateBoards(boards, line.Distinct, out);
        return;
    }
    CountBoards(boards, ThreadCount(line), line.Distinct, out, {err, progress});
}

void Run(const CommandLine& line, std::ostream& out, std::ostream& err, ProgressSettings progress) {
    progress.Show = progress.Show && !line.Quiet;
    switch (line.Command) {
    case CommandKind::ShowText:
        out << line.Text;
        break;
    case CommandKind::Boards:
        ListBoards(out);
        break;
    case CommandKind::Pieces:
        PrintPieces(line.PieceName, line.OneSided, out);
        break;
    case CommandKind::Count:
        Count(line, out, err, progress);
        break;
    case CommandKind::List: {
        const BoardDefinition board = ResolveBoard(line.Boards.front());
        const auto limit = line.Limit ? std::optional(ParseNumber(*line.Limit, 0, "--limit")) : std::nullopt;
        ListCoverings(board, limit, line.Drawing ? CoveringForm::Drawing : CoveringForm::Line, ThreadCount(line),
                      line.Distinct, ListOrderOf(line), out, {err, progress});
        break;
    }
    case CommandKind::Draw: {
        const BoardDefinition board = ResolveBoard(line.Boards.front());
        if (line.Sheet) {
            const auto limit = line.Limit ? std::optional(ParseNumber(*line.Limit, 1, "--limit")) : std::nullopt;
            DrawCoveringSheet(board, {limit, line.Distinct, ListOrderOf(line)}, ThreadCount(line), *line.Output, out);
        } else if (line.First || line.Random) {
            const CoveringOrder order =
                line.First ? CoveringOrder{ListOrder::Fast, 0}
                           : CoveringOrder{ListOrder::Random,
                                           static_cast<std::uint64_t>(ParseNumber(*line.Random, 0, "--random"))};
            DrawCovering(board, 1, order, *line.Output, out);
        } else if (line.Distinct) {
            DrawDistinctCovering(board, ParseNumber(line.CoveringNumber, 1, "the covering number"), *line.Output, out);
        } else {
            DrawCovering(board, ParseNumber(line.CoveringNumber, 0, "the covering number"), {}, *line.Output, out);
        }
        break;
    }
    case CommandKind::Export:
        ExportBoard(ResolveBoard(line.Boards.front()), BoardFileComments(line.Boards.front()), *line.Output, out, err);
        break;
    case CommandKind::Check:
        CheckBoard(ResolveBoard(line.File), out);
        break;
    case CommandKind::Merge:
        MergeParts(line.Files, std::cin, out);
        break;
    }
}

// Why writing to out failed, as well as it is known.
std::string OutputFailure(const std::ostream& out) {
    // The cast gives null when out writes through some other buffer, such as a string stream; then
    // only the general message is left.
    if (const auto* buffer = dynamic_cast<const FdOutputBuffer*>(out.rdbuf()); buffer && buffer->Error() != 0)
        return ErrorText(buffer->Error());
    return "the output stream failed";
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const ProgressSettings& progress) {
    try {
        Run(ParseCommandLine(args), out, err, progress);
        // Buffered text may fail only when it is written out, so the flush has to come before the
        // test of out. The error thrown next is caught below and ends with ExitUsage.
        out.flush();
        if (!out) throw UsageError("cannot write to standard output: " + OutputFailure(out));
        return ExitOk;
    } catch (const UsageError& e) {
        err << "tessalune-cli: " << e.what() << '\n';
        return ExitUsage;
    } catch (const FileError& e) {
        err << "tessalune-cli: " << e.what() << '\n';
        return ExitUsage;
    } catch (const std::exception& e) {
        // This message may come from anywhere, so it is put on one line first; the two kinds above
        // are printed as they stand.
        err << "tessalune-cli: " << OneLine(e.what()) << '\n';
        return ExitFailure;
    }
}

}  // namespace tessalune::cli
