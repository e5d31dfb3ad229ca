#pragma once

// The picture of a board as SVG: the same triangles, colours and black
// outlines as the drawing on a canvas, as shapes a browser or a vector
// editor scales without loss.

#include <string>

#include "picture/board_picture.h"

namespace tessalune {

// An SVG document of the given size in pixels: a background, one polygon per
// triangle of the board and of its holes, each in the colour the canvas
// drawing gives it, and the outlines where neighbouring triangles differ.
std::string BoardSvg(const BoardPicture& picture, int width, int height);

// What BoardSvg draws inside its document: the background's colour, and the
// polygons and the outlines as SVG elements, one a line, in the picture's
// pixels. A document that holds several pictures places each of these.
struct BoardSvgBody {
    Color Background = 0xFFFFFF;
    std::string Shapes;
};
BoardSvgBody BoardSvgBodyOf(const BoardPicture& picture, int width, int height);

// A colour as SVG writes it: "#rrggbb".
std::string SvgColour(Color color);

}  // namespace tessalune
