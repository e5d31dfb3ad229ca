/*
 * Decodes a PNG through libpng's simplified interface into one packed colour per pixel.
 */
#include "png_pixels.h"

#include <png.h>

#include <cstring>

namespace tessalune::testing {

std::vector<Color> DecodePng(const std::string& png, int& width, int& height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    // Must come after the header is read and before PNG_IMAGE_SIZE, which works out the buffer
    // from this format: three bytes a pixel, without alpha.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    std::vector<Color> pixels;
    // Each byte is widened to Color before the shift.
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        pixels.push_back(Color{bytes[i]} << 16 | Color{bytes[i + 1]} << 8 | bytes[i + 2]);
    return pixels;
}

}  // namespace tessalune::testing
