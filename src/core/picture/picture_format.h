#pragma once

// The formats a picture is written in, and which one a file's name asks
// for by its ending.

#include <cstddef>
#include <optional>
#include <string_view>

namespace tessalune {

enum class PictureFormat { Png, Svg };

// The length of the name without the slashes it ends in: where its ending is.
std::size_t EndingAt(std::string_view name);

// The format the name's ending asks for, ".png" or ".svg" in any case, before
// any slashes it ends in (what is wrong with such a name is left to whoever
// writes it); none for any other name.
std::optional<PictureFormat> PictureFormatByEnding(std::string_view name);

}  // namespace tessalune
