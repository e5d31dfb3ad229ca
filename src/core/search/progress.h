#pragma once

// How far a search has got: the share of the search tree behind it, estimated
// from the nodes on its path. Each node counts its placements as equal
// shares of its own share; those it has finished with are done. The top
// levels decide nearly all of it, so the estimate looks no deeper than that.

#include <atomic>

#include "search/bitboard/search_engine.h"

namespace tessalune {

// The share done, 0 to 1, when the path's node at depth has just had a
// placement removed (all it tried before is finished) and the nodes above it
// are on their current placements.
double SearchProgress(const SearchPath& path, int depth);

// The share of the subtree below the path's node at root that lies before
// placement via on the node at depth, the nodes between on their current
// placements; at the root only the placements rootVias count.
double ShareBefore(const SearchPath& path, int root, std::uint64_t rootVias, int depth, int via);

// The share of a search done, written by the search and read by a display
// in another thread; and a request from that thread to stop the count,
// which a count of coverings tests where it updates the share.
class ProgressGauge {
public:
    double Share() const { return share_.load(std::memory_order_relaxed); }
    void RequestStop() { stopRequested_.store(true, std::memory_order_relaxed); }
    bool StopRequested() const { return stopRequested_.load(std::memory_order_relaxed); }
    void Set(double share) { share_.store(share, std::memory_order_relaxed); }
    // Sets the share unless it is already larger (threads that finish their
    // work out of order never move the gauge back).
    void Raise(double share) {
        double now = share_.load(std::memory_order_relaxed);
        while (now < share && !share_.compare_exchange_weak(now, share, std::memory_order_relaxed)) {
        }
    }

    // Removals that leave fewer pieces than this on the board update the gauge.
    static constexpr int Depth = 3;

private:
    std::atomic<double> share_{0.0};
    std::atomic<bool> stopRequested_{false};
};

// Keeps a gauge up to date for the observer of a search: at removals near the
// root and when the search is exhausted. Without a gauge it does nothing.
// Removed answers whether a stop was requested, for a search that can stop.
class GaugeKeeper {
public:
    GaugeKeeper(ProgressGauge* gauge, const SearchPath& path) : gauge_(gauge), path_(path) {}

    bool Removed(int depth) {
        if (gauge_ == nullptr || depth >= ProgressGauge::Depth) return false;
        gauge_->Set(SearchProgress(path_, depth));
        return gauge_->StopRequested();
    }
    void Exhausted() {
        if (gauge_ != nullptr) gauge_->Set(1.0);
    }

private:
    ProgressGauge* gauge_;
    const SearchPath& path_;
};

}  // namespace tessalune
