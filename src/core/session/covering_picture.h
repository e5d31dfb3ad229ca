#pragma once

// The picture of one covering as the desktop program shows it.

#include <cstdint>
#include <optional>
#include <span>

#include "catalogue/board_definition.h"
#include "search/exact_cover/kind_coverings.h"
#include "picture/board_picture.h"
#include "search/covering.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune {

struct CoveringPictureResult {
    std::optional<BoardPicture> Picture;  // none when the board has fewer coverings
    std::int64_t Coverings = 0;           // how many it has, when there is no picture
};

// The picture the main window shows at covering number (in search order,
// from 1) during the first search of the board after the program starts;
// number 0 is the empty board that the set-up of that search draws.
CoveringPictureResult CoveringPicture(const BoardDefinition& board, std::int64_t number);

// The picture of a covering kept as its placements: each piece filled from
// its anchor. For a covering of all twelve pieces it is the picture the
// window showed when the search found it.
BoardPicture PictureOfCovering(const BoardDefinition& board, const Covering& covering);

// The picture of a covering of a board of piece kinds (its options): each
// piece filled from its anchor in its colour (KindColor), with outlines
// between any two pieces, copies of one kind too, and a mark on each
// triangle of a piece placed in advance. No options: the empty board.
BoardPicture PictureOfKindCovering(const BoardDefinition& board, const PlacementOptions& options,
                                   std::span<const std::int32_t> covering);

// The picture of covering number N (in board order, or in the order asked,
// from 1) of a board of piece kinds; 0 is the empty board (with the pieces
// placed in advance).
CoveringPictureResult KindCoveringPicture(const BoardDefinition& board, std::int64_t number,
                                          CoveringOrder order = {});

}  // namespace tessalune
