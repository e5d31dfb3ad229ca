/*
 * Writes the table of boards, their counts and their coverings as plain text. Each of the three
 * functions calls EnsureCatalogue before it reads PuzzleDefs or starts a search. A listing is
 * driven by the solver: it calls DrawBoard on a ListingWindow, which writes a line for each
 * covered board and sets the solver's StopFlag once the limit is reached.
 */
#include "commands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>

#include "covering_text.h"
#include "headless_window.h"
#include "parallel_count.h"
#include "solver.h"
#include "stukjes.h"

namespace tessalune::cli {

namespace {

int CellCount(const TPuzzelDef& def) {
    return static_cast<int>(std::count(def.Pattern.begin(), def.Pattern.end(), 'X'));
}

std::string Seconds(std::chrono::steady_clock::duration d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", std::chrono::duration<double>(d).count());
    return text;
}

// Writes every covering as it is reported and stops the search at the limit.
class ListingWindow : public THeadlessWindow {
public:
    ListingWindow(int board, TSolver& solver, std::optional<long> limit, std::ostream& out)
        : THeadlessWindow(board), solver_(solver), limit_(limit), out_(out) {}

    void DrawBoard(const TSolver& solver) override {
        if (!BoardCovered(solver)) return;  // the empty board of set-up
        out_ << CoveringText(solver) << '\n';
        // Tested after the line is written, so the covering that reaches the limit is still
        // listed.
        if (limit_ && solver.SolutionCount >= *limit_) solver_.StopFlag = true;
    }

private:
    // DrawBoard gets the solver as const, so this second reference is what lets the window set
    // StopFlag.
    TSolver& solver_;
    std::optional<long> limit_;
    std::ostream& out_;
};

}  // namespace

void ListBoards(std::ostream& out) {
    EnsureCatalogue();
    out << "index  cells  syms  name\n";
    // LastPuzzle is itself a valid index, hence <=.
    for (int i = 0; i <= LastPuzzle; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%5d  %5d  %4d  ", i, CellCount(PuzzleDefs[i]),
                      PuzzleDefs[i].Syms);
        out << line << PuzzleDefs[i].Name << '\n';
    }
}

void CountCoverings(const std::vector<int>& boards, std::optional<long> threads, std::ostream& out) {
    EnsureCatalogue();
    // The minimum is taken as long, before the cast, so a huge thread count is capped instead of
    // overflowing int.
    const int workers = static_cast<int>(std::min<long>(threads.value_or(DefaultThreadCount()), MaxCountThreads));
    const auto start = std::chrono::steady_clock::now();
    for (const int board : boards) {
        const auto boardStart = std::chrono::steady_clock::now();
        const std::int64_t count = tessalune::CountCoverings(PuzzleDefs[board], workers);
        char line[96];
        std::snprintf(line, sizeof line, "%-22s %8lld coverings  ", PuzzleDefs[board].Name.c_str(),
                      static_cast<long long>(count));
        out << line << Seconds(std::chrono::steady_clock::now() - boardStart) << '\n' << std::flush;
    }
    if (boards.size() > 1)
        out << "total time " << Seconds(std::chrono::steady_clock::now() - start) << '\n';
}

void ListCoverings(int board, std::optional<long> limit, std::ostream& out) {
    EnsureCatalogue();
    // A limit of 0 cannot be left to the window, which would write one covering before it looks at
    // the limit.
    if (limit && *limit == 0) {
        out << "0 coverings listed\n";
        return;
    }
    TSolver solver;
    ListingWindow window(board, solver, limit, out);
    solver.Solve(window);
    out << solver.SolutionCount << " coverings listed" << '\n';
}

}  // namespace tessalune::cli
