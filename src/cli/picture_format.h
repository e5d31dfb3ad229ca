#pragma once

// Whether a picture is written as PNG or as SVG, by the name of its file.

#include <string>

#include "picture/picture_format.h"

namespace tessalune::cli {

// The format the file name asks for. Any other name is refused (UsageError)
// before the search, rather than given a PNG under a name that says
// otherwise; only a device or a FIFO (such as /dev/stdout), or standard
// output ("-"), which has no say in it, gets a PNG.
PictureFormat FormatOf(const std::string& output);

// The same for a name that must end in .png or .svg (in any case), whatever
// the path is.
PictureFormat FormatByEnding(const std::string& output);

}  // namespace tessalune::cli
