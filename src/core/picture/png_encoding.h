#pragma once

// A canvas as the bytes of a PNG file.

#include <vector>

#include "picture/canvas.h"

namespace tessalune {

// The canvas as an 8-bit RGB PNG; a std::runtime_error if libpng fails.
std::vector<unsigned char> EncodePng(const Canvas& canvas);

}  // namespace tessalune
