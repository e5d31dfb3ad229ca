#pragma once

// The coverings a search in the window found, kept as their placements (a
// few dozen bytes each, not pictures) so that the user can look back at any
// of them and save them all once the search is over.

#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "picture/board_picture.h"
#include "search/covering.h"

namespace tessalune {

class KeptCoverings {
public:
    // Forgets every covering kept; those added next are coverings of the board.
    void Restart(const BoardDefinition& board);
    // Forgets the coverings and the board.
    void Clear();
    void Add(const Covering& covering) { coverings_.push_back(covering); }

    int Size() const { return static_cast<int>(coverings_.size()); }
    bool Empty() const { return coverings_.empty(); }
    const BoardDefinition& Board() const { return board_; }
    // The covering found number-th (from 1); number must be 1 to Size().
    const Covering& At(int number) const { return coverings_.at(static_cast<std::size_t>(number - 1)); }
    // Its picture, as the window showed it when the search found it.
    BoardPicture PictureOf(int number) const;

    // Every covering, one line each as the command line's list writes them,
    // in the order found, then the line that ends such a list.
    std::string ListText() const;

private:
    BoardDefinition board_;
    std::vector<Covering> coverings_;
};

}  // namespace tessalune
