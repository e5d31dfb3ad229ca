#pragma once

// A dancing-links search shared among threads. Every thread searches the
// same options with the same rule, so every thread meets the same subtrees
// at level SplitLevel, in the same order; it numbers them as it goes and
// searches only those it claims, each claimed by the first thread that asks
// for the next number (one shared counter). Each subtree is so searched
// exactly once, and a thread that finishes a large one simply claims fewer.
// Coverings found above the split level are reported by the first thread
// only.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "search/exact_cover/dancing_links.h"

namespace tessalune {

// Deep enough to give each thread many subtrees, shallow enough that
// walking the levels above costs little.
constexpr std::size_t SplitLevel = 3;

template <CoverObserver Inner>
class ClaimedSubtrees {
public:
    ClaimedSubtrees(Inner& inner, std::atomic<std::int64_t>& next, bool first)
        : inner_(inner), next_(next), first_(first), claimed_(next.fetch_add(1, std::memory_order_relaxed)) {}

    void Chose(std::size_t level, std::int32_t option) {
        depth_ = level + 1;
        inner_.Chose(level, option);
    }
    void Unchose(std::size_t level, std::int32_t option) {
        depth_ = level;
        inner_.Unchose(level, option);
    }
    bool Covering() {
        if (depth_ <= SplitLevel && !first_) return true;
        return inner_.Covering();
    }
    bool Descends(std::size_t level) {
        if (level != SplitLevel) return true;
        const bool mine = reached_++ == claimed_;
        if (mine) claimed_ = next_.fetch_add(1, std::memory_order_relaxed);
        return mine;
    }

private:
    Inner& inner_;
    std::atomic<std::int64_t>& next_;
    bool first_;
    std::int64_t claimed_;      // the number of the next subtree this thread searches
    std::int64_t reached_ = 0;  // the subtrees met so far
    std::size_t depth_ = 0;
};

}  // namespace tessalune
