#include "search/exact_cover/kind_symmetries.h"

#include <algorithm>

namespace tessalune {

namespace {

// The kind whose orientations are those of the given kind under the
// symmetry, with as many copies; -1 when there is none.
std::int32_t KindImageOf(const std::vector<PieceKind>& kinds, const std::vector<std::vector<Shape>>& orientations,
                         std::size_t kind, const BoardSymmetry& symmetry) {
    std::vector<Shape> images;
    for (const Shape& shape : orientations[kind])
        images.push_back(TransformedShape(shape, symmetry.Turns, symmetry.Reflect));
    for (std::size_t other = 0; other < kinds.size(); ++other) {
        if (kinds[other].Copies != kinds[kind].Copies || orientations[other].size() != images.size()) continue;
        if (std::all_of(images.begin(), images.end(), [&](const Shape& s) {
                return std::find(orientations[other].begin(), orientations[other].end(), s) != orientations[other].end();
            }))
            return static_cast<std::int32_t>(other);
    }
    return -1;
}

}  // namespace

LeastImageOfKinds::LeastImageOfKinds(const BoardDefinition& board, const PlacementOptions& options)
    : options_(options) {
    const bool mirror = !HasPieceKinds(board) || board.Mirror;
    std::vector<std::vector<Shape>> orientations;
    for (const PieceKind& kind : options.Kinds) orientations.push_back(KindOrientations(kind, mirror));
    for (const BoardSymmetry& symmetry : Symmetries(board.Cells)) {
        KindSymmetry mapped{symmetry, {}};
        for (std::size_t kind = 0; kind < options.Kinds.size(); ++kind)
            mapped.KindImage.push_back(KindImageOf(options.Kinds, orientations, kind, symmetry));
        if (std::find(mapped.KindImage.begin(), mapped.KindImage.end(), -1) == mapped.KindImage.end())
            symmetries_.push_back(std::move(mapped));
    }
    labels_.assign(static_cast<std::size_t>(options.CellCount), 0);
    image_.assign(static_cast<std::size_t>(options.CellCount), 0);
}

bool LeastImageOfKinds::IsLeast(std::span<const std::int32_t> covering) {
    const auto label = [&](std::int32_t kind, std::int32_t firstCell) {
        return kind * static_cast<std::int32_t>(labels_.size()) + firstCell;
    };
    for (const std::int32_t o : covering) {
        const PlacementOption& option = options_.Options[static_cast<std::size_t>(o)];
        for (const std::int32_t cell : options_.CellsOf(option))
            labels_[static_cast<std::size_t>(cell)] = label(option.Kind, option.Anchor);
    }
    for (std::size_t s = 1; s < symmetries_.size(); ++s) {
        const KindSymmetry& symmetry = symmetries_[s];
        const std::vector<int>& to = symmetry.Cells.Image;
        for (const std::int32_t o : covering) {
            const PlacementOption& option = options_.Options[static_cast<std::size_t>(o)];
            std::int32_t first = static_cast<std::int32_t>(labels_.size());
            for (const std::int32_t cell : options_.CellsOf(option))
                first = std::min(first, static_cast<std::int32_t>(to[static_cast<std::size_t>(cell)]));
            const std::int32_t kind = symmetry.KindImage[static_cast<std::size_t>(option.Kind)];
            for (const std::int32_t cell : options_.CellsOf(option))
                image_[static_cast<std::size_t>(to[static_cast<std::size_t>(cell)])] = label(kind, first);
        }
        if (std::lexicographical_compare(image_.begin(), image_.end(), labels_.begin(), labels_.end())) return false;
    }
    return true;
}

}  // namespace tessalune
