// Complete searches of the built-in boards: the plain reference loop of the
// tests, the program's search (a search session, as the window runs it, with
// a listener that does nothing), and the count on two threads, side by side for each board and for all six in a row.
// At the end a table gives each one's time and how many times faster than the
// reference it is (the best run of each, when repeated).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "catalogue/board_list.h"
#include "reference_search.h"
#include "search/coverings.h"
#include "session/search_session.h"

namespace {

using tessalune::AfterCovering;
using tessalune::BuiltInBoards;
using tessalune::SearchSession;

constexpr int BoardCount = 6;
constexpr int AllBoards = BoardCount;  // the argument that runs all six in a row
constexpr int CountThreads = 2;

std::vector<int> Boards(int arg) {
    if (arg == AllBoards) return {0, 1, 2, 3, 4, 5};
    return {arg};
}

std::string BoardLabel(int arg) { return arg == AllBoards ? "all six" : BuiltInBoards()[arg].Name; }

// Hears of every covering and lets the search go on.
class IdleListener : public tessalune::SessionListener {
public:
    AfterCovering CoveringFound(const SearchSession&) override { return AfterCovering::GoOn; }
};

void Reference(benchmark::State& state, int arg) {
    for (auto _ : state)
        for (const int board : Boards(arg))
            benchmark::DoNotOptimize(tessalune::testing::ReferenceCoverings(BuiltInBoards()[board]).size());
}

void Search(benchmark::State& state, int arg) {
    for (auto _ : state)
        for (const int board : Boards(arg)) {
            SearchSession session;
            IdleListener listener;
            session.SetUp(BuiltInBoards()[board]);
            session.Run(listener);
            benchmark::DoNotOptimize(session.State().SolutionCount);
        }
}

void Count(benchmark::State& state, int arg) {
    for (auto _ : state)
        for (const int board : Boards(arg))
            benchmark::DoNotOptimize(tessalune::CountCoverings(BuiltInBoards()[board], CountThreads));
}

// The console output, followed by the table of times and ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double ms = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                              benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.function_name;
            auto [it, inserted] = best_.try_emplace(name, ms);
            if (!inserted) it->second = std::min(it->second, ms);
        }
    }

    void Finalize() override {
        std::printf("\n%-22s %12s %12s %8s %14s %8s\n", "board", "reference", "search", "faster",
                    "count 2 thr.", "faster");
        for (int arg = 0; arg <= AllBoards; ++arg) {
            const double reference = Best("Reference", arg);
            const double search = Best("Search", arg);
            const double count = Best("Count2", arg);
            if (reference == 0 || search == 0 || count == 0) continue;  // not run (--benchmark_filter)
            std::printf("%-22s %9.1f ms %9.1f ms %7.1fx %11.1f ms %7.1fx\n", BoardLabel(arg).c_str(), reference,
                        search, reference / search, count, reference / count);
        }
        ConsoleReporter::Finalize();
    }

private:
    double Best(const std::string& kind, int arg) const {
        const auto it = best_.find(kind + "/" + std::to_string(arg));
        return it == best_.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
    // Interleaved board by board, so that a change in the machine's speed hits
    // the reference and the search alike.
    for (int arg = 0; arg <= AllBoards; ++arg) {
        auto name = [arg](const char* kind) {
            std::string text = kind;
            text += '/';
            text += std::to_string(arg);
            return text;
        };
        benchmark::RegisterBenchmark(name("Reference").c_str(), Reference, arg)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name("Search").c_str(), Search, arg)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name("Count2").c_str(), Count, arg)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
