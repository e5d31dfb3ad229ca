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

}  // namespace tessalune
