#pragma once

// The search for every covering of a board by the twelve pieces: depth-first,
// always filling the first free cell, pieces in number order and
// orientations in table order.

#include <cstdint>

#include "bounded_array.h"
#include "search_window.h"
#include "stukjes.h"

namespace tessalune {

constexpr int BoardLow = -30;
constexpr int BoardHigh = 300;

// Cell values: -1 not a board cell, 0 free, 1..12 the covering piece.
using TBoard = BoundedArray<std::int32_t, BoardLow, BoardHigh>;
using TPlacementStack = BoundedArray<std::int32_t, 1, PieceCount>;
using TPieceFlags = BoundedArray<bool, 1, PieceCount>;

constexpr std::int32_t OutsideCell = -1;
constexpr std::int32_t FreeCell = 0;

// The state of one run of Solve, shared by its steps.
struct TSearchCursor {
    std::int32_t CurCell = 0;    // first free cell, anchor of the next placement
    std::int32_t Depth = 0;      // pieces on the board
    std::int32_t CurPiece = 0;   // piece being tried; 13 when none is left
    std::int32_t CurOrient = 0;  // last orientation of CurPiece tried; 0 none yet
    bool CellOdd = false;
    bool Fits = false;
    TCursor SavedCursor = crDefault;
};

// The search state. It outlives a search: after a search the board, the
// stacks and the count keep their last values until the next set-up.
class TSolver {
public:
    TBoard Board{};
    std::int32_t LastCell = 0;
    TPuzzelDef CurPuzzle;
    TPieceFlags PieceUsed{};
    TPlacementStack PieceStack{};
    TPlacementStack OrientStack{};
    TPlacementStack CellStack{};  // anchor cell of each placement
    std::int32_t SolutionCount = 0;
    bool StopFlag = false;

    // One complete search of the board selected in the window. Returns when
    // the search is exhausted or stopped and "Ready" has been dismissed.
    void Solve(TSearchWindow& window);

    // The steps of Solve, public so that tests can drive them one by one.
    void StartSearch(TSearchWindow& window, TSearchCursor& cursor);
    void NextPiece(TSearchCursor& cursor) const;
    void ShowSolution(TSearchWindow& window, TSearchCursor& cursor);

    // Board value at any cell number; numbers outside the array are outside cells.
    std::int32_t CellValue(int k) const { return TBoard::Contains(k) ? Board[k] : OutsideCell; }

    // How many removals pass between two questions to TSearchWindow::EventsDue.
    static constexpr int EventPollInterval = 1024;

private:
    void SearchLoop(TSearchWindow& window, TSearchCursor& cursor);
    void EndSearch(TSearchWindow& window, const TSearchCursor& cursor);
};

// "Opl. " followed by the count, the caption of the count label.
std::string SolutionCaption(std::int32_t count);

}  // namespace tessalune
