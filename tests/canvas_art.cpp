/*
 * Turns a canvas into text by walking its pixels row after row and choosing one character for
 * each.
 */
#include "canvas_art.h"

namespace tessalune::testing {

std::string Art(const Canvas& canvas) {
    std::string art;
    const std::uint32_t* bits = canvas.Bits();
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const std::uint32_t pixel = *bits++;
            char c = '?';
            // Alpha is tested before the colour, so 0x00FFFFFF shows as '!' and not as the '.' of
            // an opaque white pixel.
            if ((pixel >> 24) != 0xFF)
                c = '!';
            else if ((pixel & 0xFFFFFF) == Black)
                c = '#';
            else if ((pixel & 0xFFFFFF) == White)
                c = '.';
            else if ((pixel & 0xFFFFFF) == Red)
                c = 'r';
            art += c;
        }
        art += '\n';
    }
    return art;
}

}  // namespace tessalune::testing
