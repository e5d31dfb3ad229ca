#pragma once

// Dancing links over the placement options of a board, in the manner of
// Knuth's Algorithm X. The words used throughout:
// - an item is a cell (which exactly one option must cover) or a piece kind
//   (which at most its copies of options may use);
// - an option is one placement: its cells and its kind;
// - a level is the number of options chosen so far; at each level the
//   search picks an item (the choice rule) and tries each option that
//   covers it, in the column's order.
// A kind's item is covered once its last copy is placed, which takes every
// other option of that kind out; until then choosing one of its options only
// counts the copy. Copies are so interchangeable: each covering is found
// once, whichever copy lies where.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "catalogue/index_at.h"
#include "search/exact_cover/placement_options.h"
#include "search/progress.h"

namespace tessalune {

enum class ChoiceRule {
    FirstCell,      // the first free cell in search order: coverings in board order
    FewestOptions,  // the free cell with the fewest options left: fastest for counting
};

// What a search tells its observer, level being the number of options
// chosen so far: Chose(level, option) and Unchose(level, option) when the
// option chosen at the level is placed and removed again, and Covering()
// when every cell is covered (false ends the search). An observer may also
// have Descends(level), asked on entering a level that holds no covering:
// false passes over the subtree there.
template <class T>
concept CoverObserver = requires(T& observer, std::size_t level, std::int32_t option) {
    observer.Chose(level, option);
    observer.Unchose(level, option);
    { observer.Covering() } -> std::convertible_to<bool>;
};

class DancingLinks {
public:
    explicit DancingLinks(const PlacementOptions& options);

    // Searches every covering with the rule, telling the observer each step.
    // A gauge follows the share of the first two levels' options tried
    // (raised only: searches on several threads may share it; the caller
    // sets it to 1 when all are done); a
    // stop requested on it ends the search within StopTestInterval
    // backtracks.
    template <CoverObserver Observer>
    void Search(ChoiceRule rule, Observer& observer, ProgressGauge* gauge = nullptr);
    static constexpr int StopTestInterval = 4096;

    // One random walk down the search tree (Knuth's probe): at each level
    // the item the rule picks and one of its options, the one below(n)
    // picks of its n; returns the sum over the levels of the product of the
    // options counts on the way, which on average is the number of options
    // a search chooses. Leaves the links as they were.
    template <class Below>
    double Probe(ChoiceRule rule, Below below);

private:
    struct Item {
        std::int32_t Left = 0;
        std::int32_t Right = 0;
        std::int32_t Length = 0;  // options left that use it
    };

    void LinkItems();
    void LinkOptions();
    bool IsCell(std::int32_t item) const { return item <= options_.CellCount; }
    std::int32_t ChooseItem(ChoiceRule rule) const;
    void Hide(std::int32_t node);
    void Unhide(std::int32_t node);
    void Cover(std::int32_t item);
    void Uncover(std::int32_t item);
    void Commit(std::int32_t node);
    void Uncommit(std::int32_t node);
    std::int32_t OptionOf(std::int32_t node) const;

    // Calls visit(node, item) with each other node of the node's option, in
    // order from the one after it round to the one before it; ...Back the
    // other way round, so that it undoes what the first did.
    template <class Visit>
    void ForOtherNodes(std::int32_t node, Visit visit) const {
        for (std::int32_t q = node + 1; q != node;) {
            const std::int32_t item = top_[At(q)];
            if (item <= 0) {  // the spacer after the option: back to its first node
                q = up_[At(q)];
                continue;
            }
            visit(q++, item);
        }
    }
    template <class Visit>
    void ForOtherNodesBack(std::int32_t node, Visit visit) const {
        for (std::int32_t q = node - 1; q != node;) {
            const std::int32_t item = top_[At(q)];
            if (item <= 0) {  // the spacer before the option: on to its last node
                q = down_[At(q)];
                continue;
            }
            visit(q--, item);
        }
    }

    const PlacementOptions& options_;
    // Item 0 heads the list of free cells; items 1 to CellCount are the
    // cells, the kinds follow.
    std::vector<Item> items_;
    // Nodes 0 to the last item are the items' column heads; then each
    // option's nodes after a spacer. A spacer's Top is minus the number of
    // the option before it (0 before the first), its Up that option's first
    // node and its Down the last node of the option after it.
    std::vector<std::int32_t> top_;
    std::vector<std::int32_t> up_;
    std::vector<std::int32_t> down_;
    std::vector<std::int32_t> copiesLeft_;  // by kind
    std::vector<std::int32_t> chosen_;      // the node chosen at each level
};

template <CoverObserver Observer>
void DancingLinks::Search(ChoiceRule rule, Observer& observer, ProgressGauge* gauge) {
    std::size_t level = 0;
    std::int32_t item = 0;
    // How many options the items of the first two levels had, and how many
    // of them are tried: the gauge's share.
    std::array<double, 2> options{1, 1};
    std::array<double, 2> tried{0, 0};
    int stopCountdown = StopTestInterval;
enter:
    if (items_[0].Right == 0) {
        if (!observer.Covering()) goto stop;
        goto backtrack;
    }
    if constexpr (requires { observer.Descends(level); }) {
        if (!observer.Descends(level)) goto backtrack;
    }
    item = ChooseItem(rule);
    if (items_[At(item)].Length == 0) goto backtrack;
    if (level < options.size()) {
        options[level] = items_[At(item)].Length;
        tried[level] = 0;
    }
    Cover(item);
    chosen_[level] = down_[At(item)];
tryOption:
    if (chosen_[level] == item) {
        Uncover(item);
        goto backtrack;
    }
    Commit(chosen_[level]);
    observer.Chose(level, OptionOf(chosen_[level]));
    ++level;
    goto enter;
backtrack:
    if (level == 0) return;
    --level;
    observer.Unchose(level, OptionOf(chosen_[level]));
    Uncommit(chosen_[level]);
    if (gauge != nullptr) {
        if (level < options.size()) {
            ++tried[level];
            gauge->Raise((tried[0] + (level == 1 ? tried[1] / options[1] : 0.0)) / options[0]);
        }
        if (--stopCountdown == 0) {
            stopCountdown = StopTestInterval;
            if (gauge->StopRequested()) {
                Uncover(top_[At(chosen_[level])]);
                goto stop;
            }
        }
    }
    item = top_[At(chosen_[level])];
    chosen_[level] = down_[At(chosen_[level])];
    goto tryOption;
stop:
    while (level > 0) {
        --level;
        observer.Unchose(level, OptionOf(chosen_[level]));
        Uncommit(chosen_[level]);
        Uncover(top_[At(chosen_[level])]);
    }
}

template <class Below>
double DancingLinks::Probe(ChoiceRule rule, Below below) {
    double chosen = 0.0;
    double weight = 1.0;
    std::size_t level = 0;
    while (items_[0].Right != 0) {
        const std::int32_t item = ChooseItem(rule);
        const std::int32_t length = items_[At(item)].Length;
        if (length == 0) break;
        weight *= length;
        chosen += weight;
        Cover(item);
        std::int32_t node = down_[At(item)];
        for (std::int32_t k = below(length); k > 0; --k) node = down_[At(node)];
        Commit(node);
        chosen_[level++] = node;
    }
    while (level > 0) {
        --level;
        Uncommit(chosen_[level]);
        Uncover(top_[At(chosen_[level])]);
    }
    return chosen;
}

}  // namespace tessalune
