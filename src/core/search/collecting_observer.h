#pragma once

// An observer that rebuilds each covering a search finds from its path and
// hands it on, until the receiver says to stop.

#include <cstdint>

#include "search/bitboard/search_engine.h"
#include "search/covering.h"
#include "search/progress.h"

namespace tessalune {

// The covering that a search reports with the placement (anchor, via) of
// depth pieces: those on the path above it, then that one, each as
// placementAt(anchor, via) gives it.
template <class PlacementAt>
Covering CoveringOnPath(const SearchPath& path, int depth, int anchor, int via, const PlacementAt& placementAt) {
    Covering covering;
    covering.Count = depth;
    for (int d = 1; d < depth; ++d)
        covering.Placements[static_cast<std::size_t>(d - 1)] =
            placementAt(path[static_cast<std::size_t>(d - 1)].Cell, path[static_cast<std::size_t>(d)].Via);
    covering.Placements[static_cast<std::size_t>(depth - 1)] = placementAt(anchor, via);
    return covering;
}

// Found: a callable bool(const Covering&), true to go on.
template <class Found>
class CollectingObserver {
public:
    CollectingObserver(const SearchTables& tables, const SearchPath& path, Found& found, ProgressGauge* gauge)
        : tables_(tables), path_(path), found_(found), gauge_(gauge, path) {}

    std::int64_t Coverings() const { return coverings_; }

    static bool Descends(int) { return true; }
    static bool Placed(int, int, int) { return false; }
    bool Covering(int depth, int anchor, int via) {
        ++coverings_;
        return !found_(CoveringOnPath(path_, depth, anchor, via,
                                      [this](std::int32_t a, int v) { return PlacementAt(a, v); }));
    }
    bool CoveringAtRoot() {
        ++coverings_;
        return !found_(tessalune::Covering{});
    }
    bool Removed(int depth) {
        gauge_.Removed(depth);
        return false;
    }
    void Exhausted() { gauge_.Exhausted(); }

private:
    Placement PlacementAt(std::int32_t anchor, int via) const {
        const CandidatePlacement& p = tables_.Placement(anchor, via);
        return {static_cast<std::int16_t>(tables_.CellIndex(anchor)), static_cast<std::int8_t>(p.Piece),
                static_cast<std::int8_t>(p.Orient)};
    }

    const SearchTables& tables_;
    const SearchPath& path_;
    Found& found_;
    GaugeKeeper gauge_;
    std::int64_t coverings_ = 0;
};

}  // namespace tessalune
