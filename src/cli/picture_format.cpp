/*
 * Picks a picture's format from its file name, with PNG as the fallback where a name cannot be
 * expected to have an ending.
 */
#include "picture_format.h"

#include <filesystem>
#include <optional>

#include "message_text.h"
#include "output_file.h"
#include "usage_error.h"

namespace tessalune::cli {

namespace {

[[noreturn]] void RefuseName(const std::string& output) {
    throw UsageError("the picture's file name must end in .png or .svg, not " + Quoted(output));
}

}  // namespace

PictureFormat FormatOf(const std::string& output) {
    if (const std::optional<PictureFormat> format = PictureFormatByEnding(output)) return *format;
    if (output == StandardOutputName) return PictureFormat::Png;
    // Passing the error code keeps status from throwing: a path that does not exist or cannot be
    // examined gets another type and is refused below. Links are followed, so a link to a device
    // counts as the device.
    std::error_code error;
    const auto kind = std::filesystem::status(output, error).type();
    if (kind == std::filesystem::file_type::character || kind == std::filesystem::file_type::block ||
        kind == std::filesystem::file_type::fifo)
        return PictureFormat::Png;
    RefuseName(output);
}

PictureFormat FormatByEnding(const std::string& output) {
    if (const std::optional<PictureFormat> format = PictureFormatByEnding(output)) return *format;
    RefuseName(output);
}

}  // namespace tessalune::cli
