#pragma once

// Distinct coverings of a board of piece kinds: two coverings are one when
// a symmetry of the board maps one onto the other. A symmetry counts only
// when it maps every covering to a covering of the same pieces: each kind's
// orientations onto those of a kind with as many copies (with mirror: no, a
// reflection only where every piece's mirror image is in the set), and
// that maps each piece placed in advance onto a placed piece of the kind
// it maps the piece's kind to.

#include <cstdint>
#include <span>
#include <vector>

#include "catalogue/board_shape.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune {

// A symmetry of the board that counts, and the kind each kind goes to.
struct KindSymmetry {
    BoardSymmetry Cells;
    std::vector<std::int32_t> KindImage;
};

// The symmetries that count, the identity first; the kinds are those of
// KindsOf(board), the kinds of its placement options.
std::vector<KindSymmetry> KindSymmetries(const BoardDefinition& board);

// The options with the placements of one kind cut to one of each set that
// the symmetries map onto one another, and what each option counts for: a
// covering counts as the weight of its option of that kind (the size of its
// set), 1 where no kind is cut. The kind cut is one with a single copy that
// every symmetry maps onto itself, the one with the most sets; then every
// placement of a set lies in as many coverings, and the weighted count is
// the count of all coverings.
struct WeightedOptions {
    PlacementOptions Options;
    std::vector<OptionWeight> Weight;  // by option
};
WeightedOptions CutBySymmetries(const BoardDefinition& board, PlacementOptions options);

class LeastImageOfKinds {
public:
    LeastImageOfKinds(const BoardDefinition& board, const PlacementOptions& options);

    // Whether the covering (its options) is the least of its images: one
    // covering of each class passes.
    bool IsLeast(std::span<const std::int32_t> covering);

private:
    const PlacementOptions& options_;
    std::vector<KindSymmetry> symmetries_;
    // Each cell's label: its kind and the first cell of its piece, for the
    // covering and for an image.
    std::vector<std::int32_t> labels_;
    std::vector<std::int32_t> image_;
};

}  // namespace tessalune
