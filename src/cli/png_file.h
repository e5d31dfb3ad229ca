#pragma once

// Pictures as PNG files.

#include <string>
#include <vector>

#include "picture/canvas.h"

namespace tessalune::cli {

// The canvas as an 8-bit RGB PNG.
std::vector<unsigned char> EncodePng(const Canvas& canvas);

}  // namespace tessalune::cli
