#include "cli.h"

#include <ostream>

#include "arguments.h"
#include "commands.h"
#include "draw_command.h"
#include "stukjes.h"

namespace tessalune::cli {

namespace {

constexpr const char* kUsage =
    "usage: tessalune-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Covers the built-in boards of 72 triangles with the twelve hexiamonds.\n"
    "\n"
    "commands:\n"
    "  boards                   list the built-in boards: index, cells, syms, name\n"
    "  count [BOARD...] [--threads N]\n"
    "                           count the coverings of each board (all when none\n"
    "                           given) on N threads (default: one per processor)\n"
    "  list BOARD [--limit N]   print coverings in search order, one per line: the\n"
    "                           board's pattern with each cell the letter of its\n"
    "                           piece (A = piece 1 ... L = piece 12)\n"
    "  draw BOARD N -o FILE.png\n"
    "                           write the picture of the N-th covering in search\n"
    "                           order as a 345 x 537 PNG (N = 0: the empty board);\n"
    "                           --output FILE.png is the same as -o FILE.png\n"
    "\n"
    "A BOARD is its index (0 to 5) or its exact name, quoted when it has spaces.\n"
    "Options: --help shows this text. Exit status 2 means the arguments were wrong,\n"
    "the covering does not exist or the file cannot be written.\n";

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const Arguments parsed = ParseArguments(args);
        if (parsed.help) {
            out << kUsage;
            return ExitOk;
        }
        if (parsed.command == "boards") {
            ListBoards(out);
        } else if (parsed.command == "count") {
            EnsureCatalogue();
            std::vector<int> boards;
            for (const std::string& name : parsed.operands) boards.push_back(ResolveBoard(name));
            if (boards.empty())
                for (int i = 0; i <= LastPuzzle; ++i) boards.push_back(i);
            CountCoverings(boards, parsed.threads, out);
        } else if (parsed.command == "list") {
            ListCoverings(ResolveBoard(parsed.operands[0]), parsed.limit, out);
        } else if (parsed.command == "draw") {
            const int board = ResolveBoard(parsed.operands[0]);
            const long covering = ParseNumber(parsed.operands[1], 0, "the covering number");
            if (!parsed.output) throw UsageError("\"draw\" needs the picture's file name: -o FILE.png");
            DrawCovering(board, covering, *parsed.output);
        }
        return ExitOk;
    } catch (const UsageError& e) {
        err << "tessalune-cli: " << e.what() << '\n';
        return ExitUsage;
    } catch (const std::exception& e) {
        err << "tessalune-cli: " << e.what() << '\n';
        return ExitFailure;
    }
}

}  // namespace tessalune::cli
