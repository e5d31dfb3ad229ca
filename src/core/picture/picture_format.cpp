/*
 * Reads a picture format off a file name, ignoring letter case and trailing slashes.
 */
#include "picture/picture_format.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tessalune {

std::size_t EndingAt(std::string_view name) {
    // The first character is kept even if it is a slash: "/" gives 1, "a.png//" gives 5, an empty
    // name 0.
    std::size_t end = name.size();
    while (end > 1 && name[end - 1] == '/') --end;
    return end;
}

std::optional<PictureFormat> PictureFormatByEnding(std::string_view name) {
    std::string lower(name.substr(0, EndingAt(name)));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.ends_with(".svg")) return PictureFormat::Svg;
    if (lower.ends_with(".png")) return PictureFormat::Png;
    return std::nullopt;
}

}  // namespace tessalune
