#pragma once

// A list of boards of fixed capacity, and the six built-in boards.

#include <vector>

#include "catalogue/board_definition.h"

namespace tessalune {

// The most boards a list holds.
constexpr int BoardListCapacity = 51;

class BoardList {
public:
    // Appends a board; a full list ignores the call.
    void Add(const BoardDefinition& board);

    int Size() const { return static_cast<int>(boards_.size()); }
    const BoardDefinition& operator[](int index) const { return boards_.at(static_cast<std::size_t>(index)); }
    auto begin() const { return boards_.begin(); }
    auto end() const { return boards_.end(); }

private:
    std::vector<BoardDefinition> boards_;
};

// The six built-in boards, in the order the board list shows them.
const BoardList& BuiltInBoards();

}  // namespace tessalune
