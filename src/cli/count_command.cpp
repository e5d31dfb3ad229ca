#include "count_command.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "message_text.h"
#include "search/coverings.h"

namespace tessalune::cli {

namespace {

std::string Seconds(std::chrono::steady_clock::duration d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", std::chrono::duration<double>(d).count());
    return text;
}

// The name, padded with spaces to at least width characters (a name from a
// board file may have letters of several bytes).
std::string Padded(const std::string& name, std::size_t width) {
    std::size_t characters = 0;
    for (const char c : name)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return name + std::string(width > characters ? width - characters : 0, ' ');
}

// The board's name and counts, and two spaces before what follows.
std::string Counts(const BoardDefinition& board, std::int64_t coverings, std::optional<std::int64_t> distinct) {
    if (distinct)
        return board.Name + "  " + Counted(coverings, "covering") + ", " + std::to_string(*distinct) + " distinct  ";
    char counted[48];
    std::snprintf(counted, sizeof counted, " %8lld %-9s  ", static_cast<long long>(coverings),
                  coverings == 1 ? "covering" : "coverings");
    return Padded(board.Name, 22) + counted;
}

}  // namespace

void CountBoards(const std::vector<BoardDefinition>& boards, int threads, bool distinct, std::ostream& out,
                 const ProgressOutput& progress) {
    const auto start = std::chrono::steady_clock::now();
    for (const BoardDefinition& board : boards) {
        if (const int part = UncoverablePart(board); part != 0) {
            out << Counts(board, 0, distinct ? std::optional<std::int64_t>(0) : std::nullopt)
                << "no covering is possible: a part of " << Counted(part, "cell") << '\n';
        } else {
            const auto boardStart = std::chrono::steady_clock::now();
            std::int64_t count = 0;
            {
                ProgressDisplay display(progress, board.Name);
                count = CountCoverings(board, threads, display.Gauge());
            }
            std::optional<std::int64_t> distinctCount;
            if (distinct) {
                ProgressDisplay display(progress, board.Name + ", distinct");
                distinctCount = CountDistinctCoverings(board, threads, display.Gauge());
            }
            out << Counts(board, count, distinctCount) << Seconds(std::chrono::steady_clock::now() - boardStart) << '\n';
        }
        out << std::flush;
        if (!out) return;
    }
    if (boards.size() > 1) out << "total time " << Seconds(std::chrono::steady_clock::now() - start) << '\n';
}

}  // namespace tessalune::cli
