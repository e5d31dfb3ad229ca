#pragma once

// The index of each triangle of a board's bounding box that is one of its
// cells, for finding a cell by its place.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "catalogue/grid_position.h"

namespace tessalune {

class CellIndex {
public:
    explicit CellIndex(const std::vector<GridPosition>& cells) {
        if (cells.empty()) return;
        firstLine_ = cells.front().Line;
        int lastLine = firstLine_;
        firstX_ = cells.front().X;
        int lastX = firstX_;
        for (const GridPosition& p : cells) {
            firstLine_ = std::min(firstLine_, p.Line), lastLine = std::max(lastLine, p.Line);
            firstX_ = std::min(firstX_, p.X), lastX = std::max(lastX, p.X);
        }
        lines_ = lastLine - firstLine_ + 1;
        columns_ = lastX - firstX_ + 1;
        index_.assign(static_cast<std::size_t>(lines_) * static_cast<std::size_t>(columns_), -1);
        for (std::size_t i = 0; i < cells.size(); ++i) index_[Slot(cells[i])] = static_cast<std::int32_t>(i);
    }

    // The cell's index; -1 for a triangle that is no cell.
    std::int32_t At(const GridPosition& p) const {
        const int line = p.Line - firstLine_;
        const int column = p.X - firstX_;
        if (line < 0 || line >= lines_ || column < 0 || column >= columns_) return -1;
        return index_[Slot(p)];
    }

private:
    std::size_t Slot(const GridPosition& p) const {
        return static_cast<std::size_t>(p.Line - firstLine_) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(p.X - firstX_);
    }

    int firstLine_ = 0;
    int firstX_ = 0;
    int lines_ = 0;
    int columns_ = 0;
    std::vector<std::int32_t> index_;
};

}  // namespace tessalune
