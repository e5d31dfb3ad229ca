#pragma once

// The coverings a search in the window found, kept as their placements (a
// few dozen bytes each, not pictures) so that the user can look back at any
// of them and save them all once the search is over: a hexiamond board's as
// Coverings, a board of piece kinds' as the placement options of each.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "picture/board_picture.h"
#include "search/covering.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune {

class KeptCoverings {
public:
    // The most coverings kept of one search; the search goes on counting
    // beyond them.
    static constexpr int MostKept = 500'000;

    // Forgets every covering kept; those added next are coverings of the board.
    void Restart(const BoardDefinition& board);
    // Forgets the coverings and the board.
    void Clear();
    // A covering of a board of the twelve hexiamonds; false, and nothing
    // kept, once MostKept are.
    bool Add(const Covering& covering);
    // A covering of a board of piece kinds, as its options; the same.
    bool AddOptions(std::span<const std::int32_t> options);

    int Size() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // Coverings were found that are not kept.
    bool Full() const { return full_; }
    const BoardDefinition& Board() const { return board_; }
    // Its picture, as the window showed it when the search found it; number
    // must be 1 to Size().
    BoardPicture PictureOf(int number) const;

    // Every covering, one line each as the command line's list writes them,
    // in the order found, then the line that ends such a list.
    std::string ListText() const;

private:
    std::span<const std::int32_t> OptionsOf(int number) const;

    BoardDefinition board_;
    int count_ = 0;
    bool full_ = false;
    std::vector<Covering> coverings_;
    // A board of piece kinds: its options, and every covering's options one
    // after another, as many as it has pieces.
    std::shared_ptr<const PlacementOptions> options_;
    std::vector<std::int32_t> chosen_;
    std::size_t piecesPerCovering_ = 0;
};

}  // namespace tessalune
