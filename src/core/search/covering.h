#pragma once

// A covering as the placements that make it, and its text.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"

namespace tessalune {

// One piece in one orientation on its anchor: the first cell it covers, by
// its index in the board's search order.
struct Placement {
    std::int16_t Anchor = 0;
    std::int8_t Piece = 0;
    std::int8_t Orient = 0;

    friend bool operator==(const Placement&, const Placement&) = default;
};

// The placements of a covering in the order the search made them.
struct Covering {
    std::array<Placement, PieceCount> Placements{};
    int Count = 0;

    friend bool operator==(const Covering&, const Covering&) = default;
};

// The covering on one line. A board with a built-in pattern gives the
// pattern with every cell a piece covers written as the piece's letter ("A"
// for piece 1 to "L" for piece 12); any other gives its drawing's lines
// written so, joined by "/". Free cells stay "X"; "-" and "." mark no cell.
std::string CoveringText(const BoardDefinition& board, const Covering& covering);

// The line that ends a list of coverings: "156 coverings listed", "1 covering listed".
std::string ListedLine(std::int64_t listed);

// The board's drawing with every cell a piece covers written as the piece's letter.
std::vector<std::string> CoveringDrawing(const BoardDefinition& board, const Covering& covering);

}  // namespace tessalune
