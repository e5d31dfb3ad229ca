#pragma once

// The placement options of a board turned (TransformedKindBoard, turns
// only) traced back to the board's own: for an option of the turned board,
// the board's option that is the same placement. Each is traced when first
// asked for, so that a search that stops early pays only for what it
// reports.

#include <cstdint>
#include <vector>

#include "catalogue/board_definition.h"
#include "search/exact_cover/placement_options.h"

namespace tessalune {

class OptionsTracedBack {
public:
    // The options of the board and of the board turned by turns times 60
    // degrees; both are kept by reference.
    OptionsTracedBack(const BoardDefinition& board, const PlacementOptions& boardOptions, int turns,
                      const PlacementOptions& turnedOptions);

    // The index among the board's options of the turned board's option.
    std::int32_t operator()(std::int32_t turnedOption);

private:
    const PlacementOptions& board_;
    const PlacementOptions& turned_;
    std::vector<std::int32_t> cellBack_;  // by cell of the turned board: the board's
    std::vector<std::int32_t> traced_;    // by option of the turned board: the board's, or -1
    std::vector<std::int32_t> cells_;
};

}  // namespace tessalune
