#include "search/exact_cover/dancing_links.h"

namespace tessalune {

DancingLinks::DancingLinks(const PlacementOptions& options) : options_(options) {
    LinkItems();
    LinkOptions();
    for (const PieceKind& kind : options.Kinds) copiesLeft_.push_back(kind.Copies);
    // A covering takes at most one option a cell.
    chosen_.assign(At(options.CellCount) + 1, 0);
}

// The cells in a list in search order, headed by item 0; the kinds' items
// stay out of it: no kind is ever chosen.
void DancingLinks::LinkItems() {
    const std::int32_t cells = options_.CellCount;
    const auto itemCount = At(cells) + options_.Kinds.size() + 1;
    items_.assign(itemCount, Item{});
    for (std::int32_t i = 0; i <= cells; ++i) {
        items_[At(i)].Left = i == 0 ? cells : i - 1;
        items_[At(i)].Right = i == cells ? 0 : i + 1;
    }
    top_.assign(itemCount, 0);
    up_.resize(itemCount);
    down_.resize(itemCount);
    for (std::size_t i = 0; i < itemCount; ++i) up_[i] = down_[i] = static_cast<std::int32_t>(i);
}

// Each option's nodes, its cells and then its kind, appended to their
// columns in the options' order.
void DancingLinks::LinkOptions() {
    const auto append = [&](std::int32_t item) {
        const auto node = static_cast<std::int32_t>(top_.size());
        top_.push_back(item);
        up_.push_back(up_[At(item)]);
        down_.push_back(item);
        down_[At(up_[At(item)])] = node;
        up_[At(item)] = node;
        ++items_[At(item)].Length;
    };
    std::int32_t spacer = static_cast<std::int32_t>(top_.size());
    top_.push_back(0);
    up_.push_back(0);
    down_.push_back(0);
    for (std::size_t o = 0; o < options_.Options.size(); ++o) {
        const PlacementOption& option = options_.Options[o];
        const auto first = static_cast<std::int32_t>(top_.size());
        for (const std::int32_t cell : options_.CellsOf(option)) append(cell + 1);
        append(options_.CellCount + 1 + option.Kind);
        down_[At(spacer)] = static_cast<std::int32_t>(top_.size()) - 1;
        spacer = static_cast<std::int32_t>(top_.size());
        top_.push_back(-static_cast<std::int32_t>(o) - 1);
        up_.push_back(first);
        down_.push_back(0);
    }
}

std::int32_t DancingLinks::ChooseItem(ChoiceRule rule) const {
    const std::int32_t first = items_[0].Right;
    if (rule == ChoiceRule::FirstCell) return first;
    std::int32_t best = first;
    for (std::int32_t i = first; i != 0; i = items_[At(i)].Right) {
        const std::int32_t length = items_[At(i)].Length;
        if (length < items_[At(best)].Length) {
            best = i;
            if (length <= 1) break;
        }
    }
    return best;
}

// Takes the option of the node out of every column but the node's.
void DancingLinks::Hide(std::int32_t node) {
    ForOtherNodes(node, [&](std::int32_t q, std::int32_t item) {
        down_[At(up_[At(q)])] = down_[At(q)];
        up_[At(down_[At(q)])] = up_[At(q)];
        --items_[At(item)].Length;
    });
}

void DancingLinks::Unhide(std::int32_t node) {
    ForOtherNodesBack(node, [&](std::int32_t q, std::int32_t item) {
        down_[At(up_[At(q)])] = q;
        up_[At(down_[At(q)])] = q;
        ++items_[At(item)].Length;
    });
}

void DancingLinks::Cover(std::int32_t item) {
    for (std::int32_t p = down_[At(item)]; p != item; p = down_[At(p)]) Hide(p);
    if (!IsCell(item)) return;
    const Item& it = items_[At(item)];
    items_[At(it.Left)].Right = it.Right;
    items_[At(it.Right)].Left = it.Left;
}

void DancingLinks::Uncover(std::int32_t item) {
    if (IsCell(item)) {
        const Item& it = items_[At(item)];
        items_[At(it.Left)].Right = item;
        items_[At(it.Right)].Left = item;
    }
    for (std::int32_t p = up_[At(item)]; p != item; p = up_[At(p)]) Unhide(p);
}

// Places the option of the chosen node (its item covered already): covers
// its other cells and counts the copy of its kind.
void DancingLinks::Commit(std::int32_t node) {
    ForOtherNodes(node, [&](std::int32_t, std::int32_t item) {
        if (IsCell(item) || --copiesLeft_[At(item - options_.CellCount - 1)] == 0) Cover(item);
    });
}

void DancingLinks::Uncommit(std::int32_t node) {
    ForOtherNodesBack(node, [&](std::int32_t, std::int32_t item) {
        if (IsCell(item) || copiesLeft_[At(item - options_.CellCount - 1)]++ == 0) Uncover(item);
    });
}

std::int32_t DancingLinks::OptionOf(std::int32_t node) const {
    while (top_[At(node)] > 0) ++node;
    return -top_[At(node)] - 1;
}

}  // namespace tessalune
