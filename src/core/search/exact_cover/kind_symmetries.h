#pragma once

// Distinct coverings of a board of piece kinds: two coverings are one when
// a symmetry of the board maps one onto the other. A symmetry counts only
// when it maps every covering to a covering of the same pieces: each kind's
// orientations onto those of a kind with as many copies (with mirror: no, a
// reflection only where every piece's mirror image is in the set).

#include <cstdint>
#include <span>
#include <vector>

#include "catalogue/board_shape.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune {

class LeastImageOfKinds {
public:
    LeastImageOfKinds(const BoardDefinition& board, const PlacementOptions& options);

    // The symmetries that count, the identity first.
    int SymmetryCount() const { return static_cast<int>(symmetries_.size()); }

    // Whether the covering (its options) is the least of its images: one
    // covering of each class passes.
    bool IsLeast(std::span<const std::int32_t> covering);

private:
    struct KindSymmetry {
        BoardSymmetry Cells;
        std::vector<std::int32_t> KindImage;
    };

    const PlacementOptions& options_;
    std::vector<KindSymmetry> symmetries_;
    // Each cell's label: its kind and the first cell of its piece, for the
    // covering and for an image.
    std::vector<std::int32_t> labels_;
    std::vector<std::int32_t> image_;
};

}  // namespace tessalune
