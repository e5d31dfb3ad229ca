#include "search/exact_cover/kind_symmetries.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "catalogue/index_at.h"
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
        // The sizes are equal here, so finding each image in the other list is enough to match the
        // two sets, provided no list holds a shape twice.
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
        // Sorted so that KeepsPlacedPieces can compare placements as plain vectors, whatever order
        // the board lists the cells in.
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
        for (const std::int32_t cell : cells) image.push_back(symmetry.Cells.Image[At(cell)]);
        std::sort(image.begin(), image.end());
        const std::pair<std::int32_t, std::vector<std::int32_t>> wanted{symmetry.KindImage[At(kind)], std::move(image)};
        if (std::find(placed.begin(), placed.end(), wanted) == placed.end()) return false;
    }
    return true;
}

// The option of the kind on exactly the cells (in search order), found
// among the options anchored on the first; the options of each anchor are a
// run of them (placement_options.h), which fromAnchor gives.
std::size_t OptionOn(const PlacementOptions& options, const std::vector<std::size_t>& fromAnchor, std::int32_t kind,
                     std::span<const std::int32_t> cells) {
    const std::size_t anchor = At(cells.front());
    for (std::size_t o = fromAnchor[anchor]; o < fromAnchor[anchor + 1]; ++o) {
        const PlacementOption& option = options.Options[o];
        if (option.Kind == kind && std::ranges::equal(options.CellsOf(option), cells)) return o;
    }
    throw std::logic_error("a symmetry of the board maps a placement onto none");
}

}  // namespace

std::vector<KindSymmetry> KindSymmetries(const BoardDefinition& board) {
    const bool mirror = !HasPieceKinds(board) || board.Mirror;
    const std::vector<PieceKind> kinds = KindsOf(board);
    std::vector<std::vector<Shape>> orientations;
    for (const PieceKind& kind : kinds) orientations.push_back(KindOrientations(kind, mirror));
    const PlacedByIndex placed = PlacedPiecesByIndex(board);
    std::vector<KindSymmetry> symmetries;
    for (const BoardSymmetry& symmetry : Symmetries(board.Cells)) {
        KindSymmetry mapped{symmetry, {}};
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
            mapped.KindImage.push_back(KindImageOf(kinds, orientations, kind, symmetry));
        if (std::find(mapped.KindImage.begin(), mapped.KindImage.end(), -1) == mapped.KindImage.end() &&
            KeepsPlacedPieces(mapped, placed))
            symmetries.push_back(std::move(mapped));
    }
    return symmetries;
}

WeightedOptions CutBySymmetries(const BoardDefinition& board, PlacementOptions options) {
    const std::vector<KindSymmetry> symmetries = KindSymmetries(board);
    std::vector<bool> cuttable(options.Kinds.size(), symmetries.size() > 1);
    for (std::size_t kind = 0; kind < options.Kinds.size(); ++kind) {
        if (options.Kinds[kind].Copies != 1) cuttable[kind] = false;
        for (const KindSymmetry& s : symmetries)
            if (s.KindImage[kind] != static_cast<std::int32_t>(kind)) cuttable[kind] = false;
    }
    std::vector<std::size_t> fromAnchor(At(options.CellCount) + 1, options.Options.size());
    for (std::size_t o = options.Options.size(); o-- > 0;)
        fromAnchor[At(options.Options[o].Anchor)] = o;
    for (std::size_t anchor = fromAnchor.size() - 1; anchor-- > 0;)
        fromAnchor[anchor] = std::min(fromAnchor[anchor], fromAnchor[anchor + 1]);
    // The orbit of each option of those kinds: its first option and its size.
    std::vector<std::size_t> first(options.Options.size());
    std::vector<OptionWeight> size(options.Options.size(), 1);
    std::vector<int> sets(options.Kinds.size(), 0);
    std::vector<std::int32_t> image;
    std::vector<std::size_t> orbit;
    for (std::size_t o = 0; o < options.Options.size(); ++o) {
        const PlacementOption& option = options.Options[o];
        const std::size_t kind = At(option.Kind);
        if (!cuttable[kind]) continue;
        orbit.clear();
        for (const KindSymmetry& s : symmetries) {
            image.clear();
            for (const std::int32_t cell : options.CellsOf(option)) image.push_back(s.Cells.Image[At(cell)]);
            std::sort(image.begin(), image.end());
            orbit.push_back(OptionOn(options, fromAnchor, option.Kind, image));
        }
        std::sort(orbit.begin(), orbit.end());
        first[o] = orbit.front();
        size[o] = static_cast<OptionWeight>(std::unique(orbit.begin(), orbit.end()) - orbit.begin());
        if (first[o] == o) ++sets[kind];
    }
    WeightedOptions weighted{std::move(options), {}};
    const auto most = std::max_element(sets.begin(), sets.end());
    if (most == sets.end() || *most == 0) {
        weighted.Weight.assign(weighted.Options.Options.size(), 1);
        return weighted;
    }
    const auto cut = static_cast<std::int32_t>(most - sets.begin());
    // The options kept, in their order, moved up in place with their cells.
    PlacementOptions& kept = weighted.Options;
    std::size_t keptOptions = 0;
    std::size_t keptCells = 0;
    for (std::size_t o = 0; o < kept.Options.size(); ++o) {
        PlacementOption option = kept.Options[o];
        if (option.Kind == cut && first[o] != o) continue;
        weighted.Weight.push_back(option.Kind == cut ? size[o] : 1);
        const auto from = kept.Cells.begin() + option.FirstCell;
        std::copy(from, from + option.Size, kept.Cells.begin() + static_cast<std::ptrdiff_t>(keptCells));
        option.FirstCell = static_cast<std::int32_t>(keptCells);
        keptCells += At(option.Size);
        kept.Options[keptOptions++] = option;
    }
    kept.Options.resize(keptOptions);
    kept.Cells.resize(keptCells);
    return weighted;
}

LeastImageOfKinds::LeastImageOfKinds(const BoardDefinition& board, const PlacementOptions& options)
    : options_(options), symmetries_(KindSymmetries(board)) {
    labels_.assign(At(options.CellCount), 0);
    image_.assign(At(options.CellCount), 0);
}

bool LeastImageOfKinds::IsLeast(std::span<const std::int32_t> covering) {
    const auto label = [&](std::int32_t kind, std::int32_t firstCell) {
        return kind * static_cast<std::int32_t>(labels_.size()) + firstCell;
    };
    for (const std::int32_t o : covering) {
        const PlacementOption& option = options_.Options[At(o)];
        for (const std::int32_t cell : options_.CellsOf(option))
            labels_[At(cell)] = label(option.Kind, option.Anchor);
    }
    for (std::size_t s = 1; s < symmetries_.size(); ++s) {
        const KindSymmetry& symmetry = symmetries_[s];
        const std::vector<int>& to = symmetry.Cells.Image;
        for (const std::int32_t o : covering) {
            const PlacementOption& option = options_.Options[At(o)];
            std::int32_t first = static_cast<std::int32_t>(labels_.size());
            for (const std::int32_t cell : options_.CellsOf(option))
                first = std::min(first, static_cast<std::int32_t>(to[At(cell)]));
            const std::int32_t kind = symmetry.KindImage[At(option.Kind)];
            for (const std::int32_t cell : options_.CellsOf(option))
                image_[At(to[At(cell)])] = label(kind, first);
        }
        if (std::lexicographical_compare(image_.begin(), image_.end(), labels_.begin(), labels_.end())) return false;
    }
    return true;
}

}  // namespace tessalune
