#pragma once

// Writing a canvas to a PNG file.

#include <stdexcept>
#include <string>

#include "canvas.h"

namespace tessalune::cli {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the canvas as an 8-bit RGB PNG. The picture goes to a new file
// beside the target first and replaces the target only when complete, so a
// failure leaves no half-written file. Throws FileError naming the problem.
void WritePngFile(const std::string& path, const TCanvas& canvas);

}  // namespace tessalune::cli
