// Complete searches of the six built-in boards and of the board files in
// bench/boards: the plain pass loop that only counts (the baseline), the
// program's ordered search (a search session, as the window runs it, with a
// listener that does nothing), the list of every covering as text in search
// order (as the command line's list writes it, into memory) on one and on two
// threads, the count on one and on two threads, and the count on one thread
// keeping a progress gauge up to date, side by side for
// each board and for each group of boards in a row; for each group also the
// count of all its boards in one call on two threads, as the command line
// counts several boards. At the end a table gives
// each one's time and how many times faster than the baseline it is (the
// best run of each, when repeated). Every run checks that it found the
// baseline's number of coverings.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "best_times.h"
#include "catalogue/board_list.h"
#include "plain_pass_loop.h"
#include "search/board_counts.h"
#include "search/covering.h"
#include "search/coverings.h"
#include "search/progress.h"
#include "session/search_session.h"

namespace {

using namespace tessalune;

std::vector<BoardDefinition> boards;      // the built-in boards, then the files
std::vector<std::int64_t> coverings;      // of each, as the baseline counts them
int builtInCount = 0;

// The boards one benchmark argument stands for: one board, or (past the
// last board) all built-in boards, or all the files.
std::vector<int> BoardsOf(int arg) {
    const int count = static_cast<int>(boards.size());
    if (arg < count) return {arg};
    std::vector<int> group;
    const bool builtIn = arg == count;
    for (int i = builtIn ? 0 : builtInCount; i < (builtIn ? builtInCount : count); ++i) group.push_back(i);
    return group;
}

std::string Label(int arg) {
    const int count = static_cast<int>(boards.size());
    if (arg < count) return boards[static_cast<std::size_t>(arg)].Name;
    return arg == count ? "built-in boards" : "board files";
}

void Check(benchmark::State& state, int board, std::int64_t found) {
    if (found != coverings[static_cast<std::size_t>(board)])
        state.SkipWithError((boards[static_cast<std::size_t>(board)].Name + ": wrong count").c_str());
}

void Plain(benchmark::State& state, int arg) {
    for (auto _ : state)
        for (const int b : BoardsOf(arg)) Check(state, b, bench::PlainPassLoopCount(boards[static_cast<std::size_t>(b)]));
}

// Hears of every covering and lets the search go on.
class IdleListener : public SessionListener {
public:
    AfterCovering CoveringFound(const SearchSession&) override { return AfterCovering::GoOn; }
};

void Ordered(benchmark::State& state, int arg) {
    for (auto _ : state)
        for (const int b : BoardsOf(arg)) {
            SearchSession session;
            IdleListener listener;
            session.SetUp(boards[static_cast<std::size_t>(b)]);
            session.Run(listener);
            Check(state, b, session.State().SolutionCount);
        }
}

// Every covering's text in search order, as list writes them all.
void List(benchmark::State& state, int arg, int threads) {
    std::string text;
    for (auto _ : state)
        for (const int b : BoardsOf(arg)) {
            const BoardDefinition& board = boards[static_cast<std::size_t>(b)];
            text.clear();
            const std::int64_t listed = ForAllCoverings(board, [&](const Covering& covering) {
                text += CoveringText(board, covering);
                text += '\n';
                return true;
            }, nullptr, threads);
            benchmark::DoNotOptimize(text.data());
            Check(state, b, listed);
        }
}

void Count(benchmark::State& state, int arg, int threads, bool withProgress) {
    ProgressGauge gauge;  // kept up to date as for a display, and read by none
    for (auto _ : state)
        for (const int b : BoardsOf(arg))
            Check(state, b, CountCoverings(boards[static_cast<std::size_t>(b)], threads, withProgress ? &gauge : nullptr));
}

// The group's boards counted in one call.
void CountTogether(benchmark::State& state, int arg, int threads) {
    class Checks : public CountListener {
    public:
        Checks(benchmark::State& state, const std::vector<int>& group) : state_(state), group_(group) {}
        void Started(int) override {}
        ProgressGauge* Gauge(int) override { return nullptr; }
        bool Counted(int job, std::int64_t found, const std::exception_ptr& failure) override {
            if (failure) std::rethrow_exception(failure);
            Check(state_, group_[static_cast<std::size_t>(job)], found);
            return true;
        }

    private:
        benchmark::State& state_;
        const std::vector<int>& group_;
    };
    const std::vector<int> group = BoardsOf(arg);
    std::vector<CountJob> jobs;
    for (const int b : group) jobs.push_back({&boards[static_cast<std::size_t>(b)], false});
    Checks checks(state, group);
    for (auto _ : state) CountJobs(jobs, threads, checks);
}

constexpr const char* Kinds[] = {"Plain",  "Ordered",        "List1",         "List2", "Count1",
                                 "Count2", "Count1Progress", "Count2Together"};

// The console output, followed by the table of times and ratios.
class RatioReporter : public bench::BestTimeReporter {
public:
    void Finalize() override {
        std::printf("\n%-20s %10s", "board", "plain");
        for (const char* heading : {"ordered", "list 1", "list 2", "count 1", "count 2", "+progress", "together"})
            std::printf(" %10s %6s", heading, "faster");
        std::printf("\n");
        for (int arg = 0; arg < static_cast<int>(boards.size()) + 2; ++arg) {
            const double plain = Best("Plain", arg);
            if (plain == 0) continue;  // not run (--benchmark_filter)
            std::printf("%-20s %7.1f ms", Label(arg).c_str(), plain);
            PrintTimes({"Ordered", "List1", "List2", "Count1", "Count2", "Count1Progress", "Count2Together"}, arg, plain);
        }
        ConsoleReporter::Finalize();
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (const BoardDefinition& board : BuiltInBoards()) boards.push_back(board);
    builtInCount = static_cast<int>(boards.size());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TESSALUNE_BENCH_BOARDS)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) boards.push_back(BoardFromFile(ReadBoardFile(file.string())));
    for (const BoardDefinition& board : boards) coverings.push_back(bench::PlainPassLoopCount(board));

    // Interleaved board by board, so that a change in the machine's speed hits
    // the baseline and the searches alike.
    for (int arg = 0; arg < static_cast<int>(boards.size()) + 2; ++arg) {
        const auto name = [arg](const char* kind) { return std::string(kind) + "/" + std::to_string(arg); };
        benchmark::RegisterBenchmark(name(Kinds[0]).c_str(), Plain, arg)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name(Kinds[1]).c_str(), Ordered, arg)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name(Kinds[2]).c_str(), List, arg, 1)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name(Kinds[3]).c_str(), List, arg, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(name(Kinds[4]).c_str(), Count, arg, 1, false)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name(Kinds[5]).c_str(), Count, arg, 2, false)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(name(Kinds[6]).c_str(), Count, arg, 1, true)->Unit(benchmark::kMillisecond);
        if (arg >= static_cast<int>(boards.size()))
            benchmark::RegisterBenchmark(name(Kinds[7]).c_str(), CountTogether, arg, 2)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    }
    return bench::RunBenchmarks<RatioReporter>(argc, argv);
}
