#pragma once

// A covering as the placements that make it, and its text.

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/board_definition.h"

namespace tessalune {

// One piece in one orientation on its anchor cell (the first cell it covers).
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

// The board's pattern with every cell a piece covers written as the piece's
// letter ("A" for piece 1 to "L" for piece 12); free cells stay "X" and
// positions that are no board cells keep their pattern character.
std::string CoveringText(const BoardDefinition& board, const Covering& covering);

}  // namespace tessalune
