/*
 * Runs a whole search on the calling thread and returns the number of coverings its observer
 * counted.
 */
#include "search/bitboard/board_search.h"

#include <memory>

#include "search/bitboard/search_engine.h"
#include "search/bitboard/search_tables.h"
#include "search/collecting_observer.h"

namespace tessalune {

std::int64_t SearchBoardHere(const BoardDefinition& board, const std::function<bool(const Covering&)>& found,
                             ProgressGauge* gauge) {
    struct Work : SearchWork {
        SearchTables Tables;
    };
    const auto work = std::make_unique<Work>();
    work->Tables.Build(board.Cells, board.Pieces, SearchedOrientations(board));
    // The observer gets the same tables and path that RunSearch works on, so both must outlive the
    // search.
    CollectingObserver observer(work->Tables, work->Path, found, gauge);
    RunSearch(work->Tables, work->Path, work->DeadEndCache, observer);
    return observer.Coverings();
}

}  // namespace tessalune
