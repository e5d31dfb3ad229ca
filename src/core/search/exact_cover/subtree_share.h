#pragma once

// A dancing-links search that takes only its share of the subtrees at one
// level, the cut: every search of the same options with the same rule meets
// the same subtrees there in the same order, so searches that number them
// as they go and take disjoint numbers search every subtree exactly once
// between them. The coverings found above the cut go to one of them.
//
// Two ways to share: threads claim the next number from a shared counter as
// they finish a subtree (ClaimNext), so that none waits while another has
// work; parts of a count take every Nth number (EveryNth), the same on any
// machine.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "catalogue/index_at.h"
#include "search/count_overflow.h"
#include "search/exact_cover/dancing_links.h"

namespace tessalune {

// Passes on to the inner observer the subtrees at the cut that take(number)
// takes, and the coverings above the cut when aboveCut.
template <CoverObserver Inner, class Take>
class SubtreeShare {
public:
    SubtreeShare(Inner& inner, std::size_t cut, bool aboveCut, Take take)
        : inner_(inner), cut_(cut), aboveCut_(aboveCut), take_(take) {}

    void Chose(std::size_t level, std::int32_t option) {
        depth_ = level + 1;
        inner_.Chose(level, option);
    }
    void Unchose(std::size_t level, std::int32_t option) {
        depth_ = level;
        inner_.Unchose(level, option);
    }
    bool Covering() {
        if (depth_ <= cut_ && !aboveCut_) return true;
        return inner_.Covering();
    }
    bool Descends(std::size_t level) { return level != cut_ || take_(reached_++); }
    // The first level whose states a search may pass over when it met them
    // before without a covering: below the cut, so that every search still
    // meets the subtrees at the cut as the others do.
    std::size_t MemoFrom() const { return cut_ + 1; }

private:
    Inner& inner_;
    std::size_t cut_;
    bool aboveCut_;
    Take take_;
    std::int64_t reached_ = 0;  // the subtrees met at the cut so far
    std::size_t depth_ = 0;
};

// What each of the threads counting one count at once has counted so far:
// a count past the range of std::int64_t is refused as soon as their
// shares add up past it, not only once every thread is done (a thread's
// own share may never get that far).
class ShareTotals {
public:
    explicit ShareTotals(int threads)
        : shares_(std::make_unique<std::atomic<std::int64_t>[]>(Count(threads))), threads_(Count(threads)) {}

    // The thread's share so far, which only grows. Throws CountOverflow when
    // the shares add up past the range.
    void Set(int thread, std::int64_t share) {
        shares_[At(thread)].store(share, std::memory_order_relaxed);
        std::int64_t total = 0;
        for (std::size_t t = 0; t < threads_; ++t)
            total = AddCounts(total, shares_[t].load(std::memory_order_relaxed));
    }

private:
    static std::size_t Count(int threads) { return static_cast<std::size_t>(std::max(threads, 1)); }

    std::unique_ptr<std::atomic<std::int64_t>[]> shares_;
    std::size_t threads_;
};

// The same share for a search that counts by itself (CellFirstSearch's
// Count): the cut, whether the coverings above it count, and Take(), asked
// for each subtree met at the cut in order. Where threads count at once,
// Counted(share) gets the thread's share so far each time it grows, for
// the totals.
template <class TakeNumber>
struct SubtreeTaker {
    std::size_t Cut;
    bool AboveCut;
    TakeNumber TakeThis;
    std::int64_t Reached = 0;  // the subtrees met at the cut so far
    ShareTotals* Totals = nullptr;
    int Thread = 0;

    bool Take() { return TakeThis(Reached++); }
    bool SharesTotals() const { return Totals != nullptr; }
    void Counted(std::int64_t share) { Totals->Set(Thread, share); }
};

// Takes every subtree: a count that no one shares.
struct TakeAll {
    bool operator()(std::int64_t) const { return true; }
};

// Takes the number it claimed last, and then claims the next one free.
class ClaimNext {
public:
    explicit ClaimNext(std::atomic<std::int64_t>& next)
        : next_(&next), claimed_(next.fetch_add(1, std::memory_order_relaxed)) {}
    bool operator()(std::int64_t number) {
        if (number != claimed_) return false;
        claimed_ = next_->fetch_add(1, std::memory_order_relaxed);
        return true;
    }

private:
    std::atomic<std::int64_t>* next_;
    std::int64_t claimed_;
};

// Takes the numbers n with n mod parts = part - 1.
struct EveryNth {
    std::int64_t parts;
    std::int64_t part;
    bool operator()(std::int64_t number) const { return number % parts == part - 1; }
};

}  // namespace tessalune
