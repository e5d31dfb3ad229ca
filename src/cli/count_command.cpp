#include "count_command.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>

#include "search/coverings.h"

namespace tessalune::cli {

namespace {

std::string Seconds(std::chrono::steady_clock::duration d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", std::chrono::duration<double>(d).count());
    return text;
}

}  // namespace

void CountBoards(const std::vector<const BoardDefinition*>& boards, int threads, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    for (const BoardDefinition* board : boards) {
        const auto boardStart = std::chrono::steady_clock::now();
        const std::int64_t count = CountCoverings(*board, threads);
        char line[96];
        std::snprintf(line, sizeof line, "%-22s %8lld %-9s  ", board->Name.c_str(), static_cast<long long>(count),
                      count == 1 ? "covering" : "coverings");
        out << line << Seconds(std::chrono::steady_clock::now() - boardStart) << '\n' << std::flush;
        if (!out) return;
    }
    if (boards.size() > 1) out << "total time " << Seconds(std::chrono::steady_clock::now() - start) << '\n';
}

}  // namespace tessalune::cli
