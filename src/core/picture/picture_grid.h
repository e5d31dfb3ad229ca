#pragma once

// The triangles around a picture's board and the value of each: the board's
// cells where they are drawn (their X shifted as the picture says), and a
// margin of outside triangles all round, -1 like any triangle that is no
// cell. Both drawings of a picture, on a canvas and as SVG, read the board
// through it.

#include <cstdint>
#include <vector>

#include "picture/board_picture.h"

namespace tessalune {

class PictureGrid {
public:
    explicit PictureGrid(const BoardPicture& picture);

    // The lines and the X of the triangles it holds, margin included.
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    int Left() const { return left_; }
    int Right() const { return right_; }

    bool Contains(int line, int x) const { return line >= top_ && line <= bottom_ && x >= left_ && x <= right_; }
    // A place in an array of Size() entries, for a triangle it contains.
    std::size_t Index(int line, int x) const {
        return static_cast<std::size_t>((line - top_) * columns_ + (x - left_));
    }
    std::size_t Size() const { return values_.size(); }

    // The value at any triangle of the grid: -1 where there is no cell.
    std::int32_t ValueAt(int line, int x) const { return Contains(line, x) ? values_[Index(line, x)] : -1; }

private:
    int top_ = 0, bottom_ = 0, left_ = 0, right_ = 0, columns_ = 0;
    std::vector<std::int16_t> values_;
};

}  // namespace tessalune
