#include "picture/picture_grid.h"

#include <algorithm>

namespace tessalune {

PictureGrid::PictureGrid(const BoardPicture& picture) {
    for (std::size_t i = 0; i < picture.Cells.size(); ++i) {
        const PictureCell& c = picture.Cells[i];
        const int x = c.X + picture.XShift;
        if (i == 0) top_ = bottom_ = c.Line, left_ = right_ = x;
        top_ = std::min<int>(top_, c.Line), bottom_ = std::max<int>(bottom_, c.Line);
        left_ = std::min(left_, x), right_ = std::max(right_, x);
    }
    // A strip above and below, two triangles either side: every edge of the
    // board then lies between two triangles of the grid.
    top_ -= 1, bottom_ += 1, left_ -= 2, right_ += 2;
    columns_ = right_ - left_ + 1;
    values_.assign(static_cast<std::size_t>((bottom_ - top_ + 1) * columns_), -1);
    for (const PictureCell& c : picture.Cells) values_[Index(c.Line, c.X + picture.XShift)] = c.Value;
}

}  // namespace tessalune
