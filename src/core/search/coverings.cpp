#include "search/coverings.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "catalogue/board_shape.h"
#include "catalogue/orbit_reduction.h"
#include "search/collecting_observer.h"
#include "search/fastest_turn.h"
#include "search/ordered_on_threads.h"
#include "search/progress.h"
#include "search/search_engine.h"
#include "search/search_tables.h"
#include "search/shared_search.h"
#include "search/sorted_coverings.h"

namespace tessalune {

namespace {

// Tells a covering that is the least of its images under the board's
// symmetries (comparing the pieces on the cells in search order): each set
// of coverings that the symmetries map onto one another has exactly one,
// also where a covering maps onto itself.
class LeastImageTest {
public:
    LeastImageTest(const SearchTables& tables, const std::vector<BoardSymmetry>& symmetries)
        : tables_(tables), symmetries_(symmetries) {}

    bool IsLeast(const SearchPath& path, int depth, int anchor, int via) {
        pieces_.fill(0);  // the last cell may stay free on boards of cells no multiple of six
        for (int d = 1; d < depth; ++d)
            Lay(path[static_cast<std::size_t>(d - 1)].Cell, path[static_cast<std::size_t>(d)].Via);
        Lay(anchor, via);
        const int cells = tables_.CellCount;
        for (const BoardSymmetry& s : symmetries_) {
            for (int i = 0; i < cells; ++i)
                image_[static_cast<std::size_t>(s.Image[static_cast<std::size_t>(i)])] = pieces_[static_cast<std::size_t>(i)];
            if (std::lexicographical_compare(image_.begin(), image_.begin() + cells, pieces_.begin(),
                                             pieces_.begin() + cells))
                return false;
        }
        return true;
    }

private:
    void Lay(int anchor, int via) {
        const auto piece = static_cast<std::int8_t>(tables_.Placement(anchor, via).Piece);
        tables_.PlacementCells(anchor, via).ForEach([&](int cell) { pieces_[static_cast<std::size_t>(cell)] = piece; });
    }

    const SearchTables& tables_;
    const std::vector<BoardSymmetry>& symmetries_;
    std::array<std::int8_t, MaxSearchCells> pieces_{};
    std::array<std::int8_t, MaxSearchCells> image_{};
};

// Counts the coverings of a search, with a least-image test only those that
// pass it.
class CountingObserver {
public:
    CountingObserver(const SearchPath& path, LeastImageTest* leastImage, ProgressGauge* gauge)
        : path_(path), leastImage_(leastImage), gauge_(gauge, path) {}

    std::int64_t Coverings() const { return coverings_; }

    static bool Descends(int) { return true; }
    static bool Placed(int, int, int) { return false; }
    bool Covering(int depth, int anchor, int via) {
        if (leastImage_ == nullptr || leastImage_->IsLeast(path_, depth, anchor, via)) ++coverings_;
        return false;
    }
    bool CoveringAtRoot() {
        ++coverings_;  // the empty board: its own only image
        return false;
    }
    bool Removed(int depth) {
        gauge_.Removed(depth);
        return false;
    }
    void Exhausted() { gauge_.Exhausted(); }

private:
    const SearchPath& path_;
    LeastImageTest* leastImage_;
    GaugeKeeper gauge_;
    std::int64_t coverings_ = 0;
};

// A board whose coverings all cover every cell (those of a number of cells
// that is a multiple of six) has none when a part of it cannot be covered.
bool KnownUncoverable(const BoardDefinition& board) {
    return CellCount(board) % PieceCells == 0 && UncoverablePart(board) != 0;
}

// The coverings of the tables' board counted on the given number of threads,
// only those that are the least of their images when symmetries are given.
std::int64_t CountOnThreads(const SearchTables& tables, int threads, const std::vector<BoardSymmetry>* symmetries,
                            ProgressGauge* gauge) {
    struct Work {
        explicit Work(int threads) : DeadEndCache(threads) {}
        SearchPath Path{};
        DeadEnds DeadEndCache;
    };
    const int workers = std::clamp(threads, 1, MaxCountThreads);
    if (workers == 1) {
        const auto w = std::make_unique<Work>(1);
        std::optional<LeastImageTest> leastImage;
        if (symmetries != nullptr) leastImage.emplace(tables, *symmetries);
        CountingObserver observer(w->Path, leastImage ? &*leastImage : nullptr, gauge);
        RunSearch(tables, w->Path, w->DeadEndCache, observer);
        return observer.Coverings();
    }
    std::atomic<std::int64_t> total{0};
    std::vector<std::optional<LeastImageTest>> leastImages(static_cast<std::size_t>(workers));
    SearchSharingWork(
        tables, workers, gauge,
        [&](int thread, const SearchPath& path) {
            std::optional<LeastImageTest>& leastImage = leastImages[static_cast<std::size_t>(thread)];
            if (symmetries != nullptr) leastImage.emplace(tables, *symmetries);
            return CountingObserver(path, leastImage ? &*leastImage : nullptr, nullptr);
        },
        [&](int, const CountingObserver& observer) { total += observer.Coverings(); });
    if (gauge != nullptr) gauge->Set(1.0);
    return total;
}

// The coverings with the reduction's orientations, counted on whichever turn
// of the board is searched fastest: for a board with six cells for each
// piece only (on others the search may leave the last cell free, and which
// cell is last depends on the turn).
std::int64_t CountReduced(const BoardDefinition& board, const OrbitReduction& reduction, bool distinct, int threads,
                          ProgressGauge* gauge) {
    const FastestTurn turn = FastestTurnOf(board.Cells, board.Pieces, reduction.Orientations, threads);
    const std::int64_t found = CountOnThreads(*turn.Tables, threads, nullptr, gauge);
    return distinct ? found : found * reduction.Symmetries;
}

}  // namespace

int DefaultThreadCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

std::int64_t CountCoverings(const BoardDefinition& board, int threads, ProgressGauge* gauge) {
    if (KnownUncoverable(board)) return 0;
    const OrientationSets orientations = SetsOfCounts(SearchedOrientations(board));
    // Reduced by the board's symmetries where they allow it (see
    // orbit_reduction.h), and multiplied back.
    if (CoversWithEveryPiece(board))
        return CountReduced(board, ReducedBySymmetries(Symmetries(board.Cells), board.Pieces, orientations), false,
                            threads, gauge);
    const auto tables = std::make_unique<SearchTables>();
    tables->Build(board.Cells, board.Pieces, orientations);
    return CountOnThreads(*tables, threads, nullptr, gauge);
}

std::int64_t CountDistinctCoverings(const BoardDefinition& board, int threads, ProgressGauge* gauge) {
    if (KnownUncoverable(board)) return 0;
    const OrientationSets every = SetsOfCounts(Pieces().OrientCount);
    const std::vector<BoardSymmetry> symmetries = Symmetries(board.Cells);
    // Every symmetry keeps the set of all orientations: when a piece turns
    // with each of them, no covering maps onto itself and the reduced count
    // is that of the distinct coverings.
    if (CoversWithEveryPiece(board)) {
        const OrbitReduction reduction = ReducedBySymmetries(symmetries, board.Pieces, every);
        if (reduction.Symmetries == static_cast<int>(symmetries.size()))
            return CountReduced(board, reduction, true, threads, gauge);
    }
    const auto tables = std::make_unique<SearchTables>();
    tables->Build(board.Cells, board.Pieces, every);
    // The identity maps every covering onto itself.
    const std::vector<BoardSymmetry> others(symmetries.begin() + 1, symmetries.end());
    return CountOnThreads(*tables, threads, &others, gauge);
}

int UncoverablePart(const BoardDefinition& board) {
    for (const int size : PartSizes(board.Cells))
        if (size % PieceCells != 0) return size;
    return 0;
}

std::int64_t ForEachCovering(const BoardDefinition& board, const std::function<bool(const Covering&)>& found,
                             ProgressGauge* gauge, int threads) {
    struct Work {
        SearchTables Tables;
        SearchPath Path;
        DeadEnds DeadEndCache;
    };
    const auto work = std::make_unique<Work>();
    work->Tables.Build(board.Cells, board.Pieces, SearchedOrientations(board));
    if (threads > 1) return ForEachCoveringOnThreads(work->Tables, std::min(threads, MaxCountThreads), found, gauge);
    CollectingObserver observer(work->Tables, work->Path, found, gauge);
    RunSearch(work->Tables, work->Path, work->DeadEndCache, observer);
    return observer.Coverings();
}

std::int64_t ForAllCoverings(const BoardDefinition& board, const std::function<bool(const Covering&)>& found,
                             ProgressGauge* gauge, int threads) {
    const std::optional<std::vector<Covering>> sorted = SortedCoverings(board, threads, MostSortedCoverings, gauge);
    if (!sorted) return ForEachCovering(board, found, gauge, threads);
    std::int64_t passed = 0;
    for (const Covering& covering : *sorted) {
        ++passed;
        if (!found(covering)) break;
    }
    return passed;
}

}  // namespace tessalune
