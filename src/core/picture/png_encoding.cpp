/*
 * Turns a canvas into PNG bytes in memory with libpng's simplified API. RgbBytes packs each pixel
 * into three bytes, red first, dropping the top byte; EncodePng passes that buffer to libpng
 * twice, for the size and then for the data.
 */
#include "picture/png_encoding.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace tessalune {

namespace {

std::vector<png_byte> RgbBytes(const Canvas& canvas) {
    std::vector<png_byte> bytes;
    bytes.reserve(static_cast<std::size_t>(canvas.Width()) * static_cast<std::size_t>(canvas.Height()) * 3);
    const std::uint32_t* pixel = canvas.Bits();
    const std::uint32_t* const end = pixel + static_cast<std::ptrdiff_t>(canvas.Width()) * canvas.Height();
    for (; pixel != end; ++pixel) {
        bytes.push_back(static_cast<png_byte>(*pixel >> 16));
        bytes.push_back(static_cast<png_byte>(*pixel >> 8));
        bytes.push_back(static_cast<png_byte>(*pixel));
    }
    return bytes;
}

}  // namespace

std::vector<unsigned char> EncodePng(const Canvas& canvas) {
    const std::vector<png_byte> rgb = RgbBytes(canvas);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.Width());
    image.height = static_cast<png_uint_32>(canvas.Height());
    image.format = PNG_FORMAT_RGB;
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    std::vector<unsigned char> png;
    // The row stride of 0 tells libpng that rows follow each other without padding, as RgbBytes
    // lays them out.
    bool encoded = png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) != 0;
    if (encoded) {
        png.resize(size);
        encoded = png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
        // The second call sets size to the bytes written, so the vector is cut to that.
        png.resize(size);
    }
    // The message is copied before the image is freed, and the throw waits until after, so both
    // outcomes release it.
    std::string problem = "the PNG encoder failed: ";
    problem.append(image.message);
    png_image_free(&image);
    if (!encoded) throw std::runtime_error(problem);
    return png;
}

}  // namespace tessalune
