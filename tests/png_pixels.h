#pragma once

// The pixels of a PNG file's bytes, read back with libpng, for tests that
// check what a picture written as PNG shows.

#include <string>
#include <vector>

#include "picture/canvas.h"

namespace tessalune::testing {

// The pixels of a PNG held in memory as 0xRRGGBB values, row after row, and
// its size in width and height; empty when it is no PNG.
std::vector<Color> DecodePng(const std::string& png, int& width, int& height);

}  // namespace tessalune::testing
