#pragma once

// Counts the coverings a search finds: all of them, or only those that are
// the least of their images under the board's symmetries.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/board_shape.h"
#include "search/bitboard/search_engine.h"
#include "search/bitboard/search_tables.h"
#include "search/progress.h"

namespace tessalune {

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
    // A stop requested on the gauge ends the count, which is then short.
    bool Removed(int depth) { return gauge_.Removed(depth); }
    void Exhausted() { gauge_.Exhausted(); }

private:
    const SearchPath& path_;
    LeastImageTest* leastImage_;
    GaugeKeeper gauge_;
    std::int64_t coverings_ = 0;
};

}  // namespace tessalune
