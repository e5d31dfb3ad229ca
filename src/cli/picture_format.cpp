#include "picture_format.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "message_text.h"
#include "output_file.h"
#include "usage_error.h"

namespace tessalune::cli {

namespace {

// The format the name's ending gives, if any. Slashes after it are left to
// the writer, which says what is wrong with such a name.
std::optional<PictureFormat> EndingFormat(const std::string& output) {
    std::string lower = output.substr(0, EndingAt(output));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.ends_with(".svg")) return PictureFormat::Svg;
    if (lower.ends_with(".png")) return PictureFormat::Png;
    return std::nullopt;
}

[[noreturn]] void RefuseName(const std::string& output) {
    throw UsageError("the picture's file name must end in .png or .svg, not " + Quoted(output));
}

}  // namespace

std::size_t EndingAt(const std::string& output) {
    std::size_t end = output.size();
    while (end > 1 && output[end - 1] == '/') --end;
    return end;
}

PictureFormat FormatOf(const std::string& output) {
    if (const std::optional<PictureFormat> format = EndingFormat(output)) return *format;
    if (output == StandardOutputName) return PictureFormat::Png;
    std::error_code error;
    const auto kind = std::filesystem::status(output, error).type();
    if (kind == std::filesystem::file_type::character || kind == std::filesystem::file_type::block ||
        kind == std::filesystem::file_type::fifo)
        return PictureFormat::Png;
    RefuseName(output);
}

PictureFormat FormatByEnding(const std::string& output) {
    if (const std::optional<PictureFormat> format = EndingFormat(output)) return *format;
    RefuseName(output);
}

}  // namespace tessalune::cli
