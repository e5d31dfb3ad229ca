#include "search/exact_cover/kind_symmetries.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "search/exact_cover/cell_index.h"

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

// Each piece placed in advance as its kind and its cells by index, sorted.
using PlacedByIndex = std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>;

PlacedByIndex PlacedPiecesByIndex(const BoardDefinition& board) {
    const CellIndex index(board.Cells);
    PlacedByIndex placed;
    for (const PlacedPiece& piece : board.Placed) {
        std::vector<std::int32_t> cells;
        for (const GridPosition& cell : piece.Cells) cells.push_back(index.At(cell));
        std::sort(cells.begin(), cells.end());
        placed.emplace_back(piece.Kind, std::move(cells));
    }
    return placed;
}

// Whether the symmetry maps each piece placed in advance onto a placed
// piece of the kind it maps the piece's kind to: every covering holds the
// placed pieces, so only then are the images of coverings coverings.
bool KeepsPlacedPieces(const KindSymmetry& symmetry, const PlacedByIndex& placed) {
    for (const auto& [kind, cells] : placed) {
        std::vector<std::int32_t> image;
        for (const std::int32_t cell : cells)
            image.push_back(symmetry.Cells.Image[static_cast<std::size_t>(cell)]);
        std::sort(image.begin(), image.end());
        const std::pair<std::int32_t, std::vector<std::int32_t>> wanted{
            symmetry.KindImage[static_cast<std::size_t>(kind)], std::move(image)};
        if (std::find(placed.begin(), placed.end(), wanted) == placed.end()) return false;
    }
    return true;
}

}  // namespace

std::vector<KindSymmetry> KindSymmetries(const BoardDefinition& board, const PlacementOptions& options) {
    const bool mirror = !HasPieceKinds(board) || board.Mirror;
    std::vector<std::vector<Shape>> orientations;
    for (const PieceKind& kind : options.Kinds) orientations.push_back(KindOrientations(kind, mirror));
    const PlacedByIndex placed = PlacedPiecesByIndex(board);
    std::vector<KindSymmetry> symmetries;
    for (const BoardSymmetry& symmetry : Symmetries(board.Cells)) {
        KindSymmetry mapped{symmetry, {}};
        for (std::size_t kind = 0; kind < options.Kinds.size(); ++kind)
            mapped.KindImage.push_back(KindImageOf(options.Kinds, orientations, kind, symmetry));
        if (std::find(mapped.KindImage.begin(), mapped.KindImage.end(), -1) == mapped.KindImage.end() &&
            KeepsPlacedPieces(mapped, placed))
            symmetries.push_back(std::move(mapped));
    }
    return symmetries;
}

WeightedOptions CutBySymmetries(const BoardDefinition& board, PlacementOptions options) {
    const std::vector<KindSymmetry> symmetries = KindSymmetries(board, options);
    // Each option of a kind that can be cut, by its cells.
    std::vector<std::map<std::vector<std::int32_t>, std::size_t>> byCells(options.Kinds.size());
    std::vector<bool> cuttable(options.Kinds.size(), symmetries.size() > 1);
    for (std::size_t kind = 0; kind < options.Kinds.size(); ++kind) {
        if (options.Kinds[kind].Copies != 1) cuttable[kind] = false;
        for (const KindSymmetry& s : symmetries)
            if (s.KindImage[kind] != static_cast<std::int32_t>(kind)) cuttable[kind] = false;
    }
    for (std::size_t o = 0; o < options.Options.size(); ++o) {
        const PlacementOption& option = options.Options[o];
        if (!cuttable[static_cast<std::size_t>(option.Kind)]) continue;
        const auto cells = options.CellsOf(option);
        byCells[static_cast<std::size_t>(option.Kind)].emplace(std::vector<std::int32_t>(cells.begin(), cells.end()), o);
    }
    // The orbit of each option of those kinds: its first option and its size.
    std::vector<std::size_t> first(options.Options.size());
    std::vector<std::int64_t> size(options.Options.size(), 1);
    std::vector<int> sets(options.Kinds.size(), 0);
    for (std::size_t o = 0; o < options.Options.size(); ++o) {
        const PlacementOption& option = options.Options[o];
        const auto kind = static_cast<std::size_t>(option.Kind);
        if (!cuttable[kind]) continue;
        std::set<std::size_t> orbit;
        for (const KindSymmetry& s : symmetries) {
            std::vector<std::int32_t> image;
            for (const std::int32_t cell : options.CellsOf(option))
                image.push_back(s.Cells.Image[static_cast<std::size_t>(cell)]);
            std::sort(image.begin(), image.end());
            orbit.insert(byCells[kind].at(image));
        }
        first[o] = *orbit.begin();
        size[o] = static_cast<std::int64_t>(orbit.size());
        if (first[o] == o) ++sets[kind];
    }
    WeightedOptions weighted{std::move(options), {}};
    const auto most = std::max_element(sets.begin(), sets.end());
    if (most == sets.end() || *most == 0) {
        weighted.Weight.assign(weighted.Options.Options.size(), 1);
        return weighted;
    }
    const auto cut = static_cast<std::int32_t>(most - sets.begin());
    // The options kept, in their order, their cells moved up.
    PlacementOptions& kept = weighted.Options;
    std::vector<PlacementOption> all = std::move(kept.Options);
    std::vector<std::int32_t> cells = std::move(kept.Cells);
    kept.Options.clear();
    kept.Cells.clear();
    for (std::size_t o = 0; o < all.size(); ++o) {
        PlacementOption option = all[o];
        if (option.Kind == cut && first[o] != o) continue;
        weighted.Weight.push_back(option.Kind == cut ? size[o] : 1);
        const auto from = cells.begin() + option.FirstCell;
        option.FirstCell = static_cast<std::int32_t>(kept.Cells.size());
        kept.Cells.insert(kept.Cells.end(), from, from + option.Size);
        kept.Options.push_back(option);
    }
    return weighted;
}

LeastImageOfKinds::LeastImageOfKinds(const BoardDefinition& board, const PlacementOptions& options)
    : options_(options), symmetries_(KindSymmetries(board, options)) {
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
