#pragma once

// Observers of the dancing-links search (see CoverObserver): one that passes
// each covering on, and one that counts coverings, each weighted.

#include <cstdint>
#include <span>
#include <vector>

#include "search/exact_cover/placement_options.h"

namespace tessalune {

// Calls visit with the options of each covering, in the order chosen.
template <class Visit>
class CoveringVisitor {
public:
    CoveringVisitor(const PlacementOptions& options, Visit visit)
        : chosen_(static_cast<std::size_t>(options.CellCount) + 1), visit_(std::move(visit)) {}

    void Chose(std::size_t level, std::int32_t option) {
        chosen_[level] = option;
        depth_ = level + 1;
    }
    void Unchose(std::size_t level, std::int32_t) { depth_ = level; }
    bool Covering() {
        ++found_;
        return visit_(std::span<const std::int32_t>(chosen_.data(), depth_));
    }

    std::int64_t Found() const { return found_; }

private:
    std::vector<std::int32_t> chosen_;
    std::size_t depth_ = 0;
    Visit visit_;
    std::int64_t found_ = 0;
};

// Counts the coverings, each as the product of its options' weights.
class WeightedCount {
public:
    WeightedCount(const PlacementOptions& options, const std::vector<OptionWeight>& weight)
        : weight_(weight), weightAbove_(static_cast<std::size_t>(options.CellCount) + 2, 1) {}

    void Chose(std::size_t level, std::int32_t option) {
        depth_ = level + 1;
        weightAbove_[depth_] = weightAbove_[level] * weight_[static_cast<std::size_t>(option)];
    }
    void Unchose(std::size_t level, std::int32_t) { depth_ = level; }
    bool Covering() {
        coverings_ += weightAbove_[depth_];
        return true;
    }

    std::int64_t Coverings() const { return coverings_; }
    // For a search that counts by itself: the weights by option, and what
    // it counted.
    const std::vector<OptionWeight>& Weights() const { return weight_; }
    void Add(std::int64_t coverings) { coverings_ += coverings; }

private:
    const std::vector<OptionWeight>& weight_;
    std::vector<std::int64_t> weightAbove_;  // the product of the weights of the options above each level
    std::size_t depth_ = 0;
    std::int64_t coverings_ = 0;
};

}  // namespace tessalune
