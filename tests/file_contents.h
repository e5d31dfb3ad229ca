#pragma once

// The bytes of a file, read whole; empty when it cannot be read.

#include <fstream>
#include <iterator>
#include <string>

namespace tessalune::testing {

inline std::string FileContents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tessalune::testing
