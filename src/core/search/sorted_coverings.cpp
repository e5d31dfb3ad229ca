#include "search/sorted_coverings.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "catalogue/board_transform.h"
#include "catalogue/index_at.h"
#include "search/collecting_observer.h"
#include "search/threads/shared_search.h"
#include "search/threads/worker_threads.h"
#include "search/turn/fastest_turn.h"

namespace tessalune {

namespace {

// What turns a covering of the turned board back into one of the board.
struct TurnBack {
    std::vector<int> Original;  // the board's cell of each cell of the turned board
    BoardTransform Back;
};

// Keeps every covering of the turned board as a covering of the board, its
// placements in search order; stops the search when too many are kept.
class KeepingObserver {
public:
    KeepingObserver(const SearchTables& tables, const SearchPath& path, const TurnBack& back,
                    std::atomic<std::size_t>& kept, std::size_t most, std::vector<Covering>& coverings,
                    ProgressGauge* gauge)
        : tables_(tables), path_(path), back_(back), kept_(kept), most_(most), coverings_(coverings),
          gauge_(gauge, path) {}

    static bool Descends(int) { return true; }
    static bool Placed(int, int, int) { return false; }
    bool Covering(int depth, int anchor, int via) {
        if (kept_.fetch_add(1, std::memory_order_relaxed) >= most_) return true;
        tessalune::Covering covering =
            CoveringOnPath(path_, depth, anchor, via, [this](std::int32_t a, int v) { return PlacementAt(a, v); });
        std::sort(covering.Placements.begin(), covering.Placements.begin() + depth,
                  [](const Placement& a, const Placement& b) { return a.Anchor < b.Anchor; });
        coverings_.push_back(covering);
        return false;
    }
    bool CoveringAtRoot() {
        if (kept_.fetch_add(1, std::memory_order_relaxed) >= most_) return true;
        coverings_.push_back(tessalune::Covering{});
        return false;
    }
    bool Removed(int depth) {
        gauge_.Removed(depth);
        return false;
    }
    static void Exhausted() {}

private:
    // The placement on the board: its anchor is its first cell there.
    Placement PlacementAt(std::int32_t anchor, int via) const {
        const CandidatePlacement& p = tables_.Placement(anchor, via);
        int first = MaxSearchCells;
        tables_.PlacementCells(anchor, via).ForEach(
            [&](int cell) { first = std::min(first, back_.Original[At(cell)]); });
        return {static_cast<std::int16_t>(first), static_cast<std::int8_t>(p.Piece),
                static_cast<std::int8_t>(TransformedOrientation(p.Piece, p.Orient, back_.Back))};
    }

    const SearchTables& tables_;
    const SearchPath& path_;
    const TurnBack& back_;
    std::atomic<std::size_t>& kept_;
    std::size_t most_;
    std::vector<tessalune::Covering>& coverings_;
    GaugeKeeper gauge_;
};

// Search order: at the first placement where two coverings differ, both lie
// on the same cell (the first one free), and the search tries pieces by
// number and each piece's orientations by number.
bool SearchOrderBefore(const Covering& a, const Covering& b) {
    const auto before = [](const Placement& p, const Placement& q) {
        return p.Piece != q.Piece ? p.Piece < q.Piece : p.Orient < q.Orient;
    };
    return std::lexicographical_compare(a.Placements.begin(), a.Placements.begin() + a.Count, b.Placements.begin(),
                                        b.Placements.begin() + b.Count, before);
}

}  // namespace

std::optional<std::vector<Covering>> SortedCoverings(const BoardDefinition& board, int threads, std::size_t most,
                                                     ProgressGauge* gauge) {
    if (!CoversWithEveryPiece(board)) return std::nullopt;
    const FastestTurn turn = FastestTurnOf(board.Cells, board.Pieces, SetsOfCounts(SearchedOrientations(board)), threads);
    TurnBack back{std::vector<int>(board.Cells.size()), Inverse(turn.Transform)};
    const std::vector<int> images = TransformedIndices(board.Cells, turn.Transform);
    for (std::size_t i = 0; i < images.size(); ++i) back.Original[At(images[i])] = static_cast<int>(i);

    const SearchTables& tables = *turn.Tables;
    const int workers = std::clamp(threads, 1, MaxCountThreads);
    std::atomic<std::size_t> kept{0};
    std::vector<std::vector<Covering>> found(At(workers));
    if (workers == 1) {
        const auto nodes = std::make_unique<SearchWork>();
        KeepingObserver observer(tables, nodes->Path, back, kept, most, found.front(), gauge);
        RunSearch(tables, nodes->Path, nodes->DeadEndCache, observer);
    } else {
        SearchSharingWork(
            tables, workers, gauge,
            [&](int thread, const SearchPath& path) {
                std::vector<Covering>& mine = found[At(thread)];
                return KeepingObserver(tables, path, back, kept, most, mine, nullptr);
            },
            [](int, const KeepingObserver&) {});
    }
    if (kept.load() > most) return std::nullopt;

    std::vector<Covering> coverings;
    coverings.reserve(kept.load());
    for (std::vector<Covering>& part : found) {
        coverings.insert(coverings.end(), part.begin(), part.end());
        part = {};
    }
    std::sort(coverings.begin(), coverings.end(), SearchOrderBefore);
    if (gauge != nullptr) gauge->Set(1.0);
    return coverings;
}

}  // namespace tessalune
