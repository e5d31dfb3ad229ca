#include "board_drawing.h"

namespace tessalune {

const BoundedArray<TColor, -1, PieceCount> PieceColors = {{
    0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0x808080, 0xFF00FF, 0x008000,
    0x00FF00, 0xC0C0C0, 0x800000, 0x800080, 0xFF0000, 0xFFFF00, 0x000080,
}};

// Placeholder until the drawing lands.
void DrawBoard(TCanvas&, const TSolver&) {}

}  // namespace tessalune
