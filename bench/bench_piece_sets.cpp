// Counts of boards of any pieces against plain dancing links: the six
// built-in boards (every orientation of every piece) and the version-2
// board files in bench/piece_sets. For each board the baseline, a plain
// dancing-links count that chooses the cell with the fewest options and
// does nothing else, then the program's count on one and on two threads;
// at the end a table of their times and how many times faster than the
// baseline each count is (the best run of each, when repeated). Every run
// checks that it found the baseline's number of coverings. Then the
// built-in boards counted on one and on two threads, and on the threads a
// count takes unless told, while another thread keeps a processor busy, as
// another program would.
//
// Then the first covering of each board in bench/first_covering: the
// baseline's (the same dancing links, stopped at its first covering), and
// the first of "list --order fast" and of "list" (board order).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/board_file.h"
#include "best_times.h"
#include "catalogue/board_list.h"
#include "search/coverings.h"
#include "search/exact_cover/cover_observers.h"
#include "search/exact_cover/dancing_links.h"
#include "search/exact_cover/kind_coverings.h"

namespace {

using namespace tessalune;

std::vector<BoardDefinition> boards;
std::vector<BoardDefinition> firstBoards;
std::vector<std::int64_t> coverings;  // of each, as the baseline counts them

std::int64_t DancingLinksCount(const BoardDefinition& board) {
    const PlacementOptions options = PlacementOptionsOf(board);
    DancingLinks links(options);
    CoveringVisitor count(options, [](std::span<const std::int32_t>) { return true; });
    links.Search(ChoiceRule::FewestOptions, count);
    return count.Found();
}

void Check(benchmark::State& state, int board, std::int64_t found) {
    if (found != coverings[static_cast<std::size_t>(board)])
        state.SkipWithError((boards[static_cast<std::size_t>(board)].Name + ": wrong count").c_str());
}

void Links(benchmark::State& state, int board) {
    for (auto _ : state) Check(state, board, DancingLinksCount(boards[static_cast<std::size_t>(board)]));
}

void Count(benchmark::State& state, int board, int threads) {
    for (auto _ : state) Check(state, board, CountCoverings(boards[static_cast<std::size_t>(board)], threads));
}

constexpr const char* Kinds[] = {"Links", "Count1", "Count2"};

// Another program busy on the machine while a count runs: a thread that
// spins until the benchmark ends.
class BusyThread {
public:
    BusyThread()
        : spinner_([this] {
              volatile std::uint64_t spins = 0;
              while (!stop_.load(std::memory_order_relaxed)) spins = spins + 1;
          }) {}
    ~BusyThread() { stop_.store(true, std::memory_order_relaxed); }
    BusyThread(const BusyThread&) = delete;
    BusyThread& operator=(const BusyThread&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::jthread spinner_;
};

// The count beside a busy thread, in wall-clock time; on the threads a
// count takes unless told (which it works out each time) where threads is 0.
void CountBesideBusy(benchmark::State& state, int board, int threads) {
    const BusyThread busy;
    for (auto _ : state)
        Check(state, board,
              CountCoverings(boards[static_cast<std::size_t>(board)], threads > 0 ? threads : DefaultThreadCount()));
}

// The first covering of a board of bench/first_covering.
void FirstByLinks(benchmark::State& state, int board) {
    const BoardDefinition& b = firstBoards[static_cast<std::size_t>(board)];
    for (auto _ : state) {
        const PlacementOptions options = PlacementOptionsOf(b);
        DancingLinks links(options);
        CoveringVisitor first(options, [](std::span<const std::int32_t>) { return false; });
        links.Search(ChoiceRule::FewestOptions, first);
        if (first.Found() != 1) state.SkipWithError("no covering");
    }
}

void FirstInOrder(benchmark::State& state, int board, ListOrder order) {
    const BoardDefinition& b = firstBoards[static_cast<std::size_t>(board)];
    for (auto _ : state) {
        const std::int64_t found = ForEachKindCovering(
            b, [](const PlacementOptions&, std::span<const std::int32_t>) { return false; }, nullptr, {order, 0});
        if (found != 1) state.SkipWithError("no covering");
    }
}

class RatioReporter : public bench::BestTimeReporter {
public:
    void Finalize() override {
        std::printf("\n%-32s %10s %10s %6s %10s %6s\n", "board", "links", "count 1", "faster", "count 2", "faster");
        for (int board = 0; board < static_cast<int>(boards.size()); ++board) {
            const double links = Best("Links", board);
            if (links == 0) continue;  // not run (--benchmark_filter)
            std::printf("%-32s %7.1f ms", boards[static_cast<std::size_t>(board)].Name.c_str(), links);
            PrintTimes({"Count1", "Count2"}, board, links);
        }
        std::printf("\n%-32s %10s %10s %6s %10s %6s\n", "beside a busy thread", "count 1", "count 2", "faster",
                    "default", "faster");
        for (int board = 0; board < static_cast<int>(boards.size()); ++board) {
            const double one = Best("Busy1", board);
            if (one == 0) continue;
            std::printf("%-32s %7.1f ms", boards[static_cast<std::size_t>(board)].Name.c_str(), one);
            PrintTimes({"Busy2", "BusyDefault"}, board, one);
        }
        std::printf("\n%-32s %10s %10s %6s %10s %6s\n", "first covering", "links", "fast", "faster", "board", "faster");
        for (int board = 0; board < static_cast<int>(firstBoards.size()); ++board) {
            const double links = Best("FirstLinks", board);
            if (links == 0) continue;
            std::printf("%-32s %7.1f ms", firstBoards[static_cast<std::size_t>(board)].Name.c_str(), links);
            PrintTimes({"FirstFast", "FirstBoard"}, board, links);
        }
        ConsoleReporter::Finalize();
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The built-in boards with every orientation of every piece, as the
    // baseline counts them.
    for (BoardDefinition board : BuiltInBoards()) {
        board.Syms = 0;
        boards.push_back(board);
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TESSALUNE_BENCH_PIECE_SETS))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) boards.push_back(BoardFromFile(ReadBoardFile(file.string())));
    for (const BoardDefinition& board : boards) coverings.push_back(DancingLinksCount(board));
    files.clear();
    for (const auto& entry : std::filesystem::directory_iterator(TESSALUNE_BENCH_FIRST_COVERING))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) firstBoards.push_back(BoardFromFile(ReadBoardFile(file.string())));

    for (int board = 0; board < static_cast<int>(boards.size()); ++board) {
        const auto name = [board](const char* kind) { return std::string(kind) + "/" + std::to_string(board); };
        benchmark::RegisterBenchmark(name(Kinds[0]).c_str(), Links, board)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name(Kinds[1]).c_str(), Count, board, 1)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name(Kinds[2]).c_str(), Count, board, 2)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    // Two threads must not lose to one when another program keeps a
    // processor busy: the built-in boards, beside a busy thread, on one and
    // two threads and on as many as a count takes unless told.
    for (int board = 0; board < BuiltInBoards().Size(); ++board)
        for (const int threads : {1, 2, 0})
            benchmark::RegisterBenchmark(
                ((threads > 0 ? "Busy" + std::to_string(threads) : std::string("BusyDefault")) + "/" +
                 std::to_string(board))
                    .c_str(),
                CountBesideBusy, board, threads)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    for (int board = 0; board < static_cast<int>(firstBoards.size()); ++board) {
        const auto name = [board](std::string kind) { return kind.append("/").append(std::to_string(board)); };
        benchmark::RegisterBenchmark(name("FirstLinks").c_str(), FirstByLinks, board)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name("FirstFast").c_str(), FirstInOrder, board, ListOrder::Fast)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name("FirstBoard").c_str(), FirstInOrder, board, ListOrder::Board)
            ->Unit(benchmark::kMillisecond);
    }
    return bench::RunBenchmarks<RatioReporter>(argc, argv);
}
