#include "picture/png_encoding.h"

#include <png.h>

#include <csetjmp>
#include <new>
#include <stdexcept>
#include <string>

namespace tessalune {

namespace {

void RgbRow(const Canvas& canvas, int y, std::vector<png_byte>& row) {
    const std::uint32_t* pixel = canvas.Bits() + static_cast<std::ptrdiff_t>(y) * canvas.Width();
    for (std::size_t x = 0; x < row.size(); x += 3, ++pixel) {
        row[x] = static_cast<png_byte>(*pixel >> 16);
        row[x + 1] = static_cast<png_byte>(*pixel >> 8);
        row[x + 2] = static_cast<png_byte>(*pixel);
    }
}

struct Written {
    std::vector<unsigned char> Bytes;
    std::string Problem;
    bool OutOfMemory = false;  // no exception may pass through libpng
};

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* written = static_cast<Written*>(png_get_io_ptr(png));
    if (written->OutOfMemory) return;
    try {
        written->Bytes.insert(written->Bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        written->OutOfMemory = true;
    }
}

void Flush(png_structp) {}

// libpng reports an error by a jump back to where the encoding began; the
// message is kept for the exception thrown from there.
[[noreturn]] void Failed(png_structp png, png_const_charp message) {
    static_cast<Written*>(png_get_error_ptr(png))->Problem = message;
    png_longjmp(png, 1);
}

void Warned(png_structp, png_const_charp) {}

// Encodes into written; false when libpng failed. Every object whose
// destructor must run lives outside this function, which libpng may leave
// by a long jump.
bool Encode(const Canvas& canvas, std::vector<png_byte>& row, Written& written) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &written, Failed, Warned);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &written, WriteBytes, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.Width()), static_cast<png_uint_32>(canvas.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The colours are sRGB, and the file says so.
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // One filter for every row: the pictures are areas of one colour, which
    // it packs nearly as small as trying every filter on each row, in half
    // the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    for (int y = 0; y < canvas.Height(); ++y) {
        RgbRow(canvas, y, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<unsigned char> EncodePng(const Canvas& canvas) {
    std::vector<png_byte> row(static_cast<std::size_t>(canvas.Width()) * 3);
    Written written;
    if (!Encode(canvas, row, written)) throw std::runtime_error("the PNG encoder failed: " + written.Problem);
    if (written.OutOfMemory) throw std::bad_alloc();
    return std::move(written.Bytes);
}

}  // namespace tessalune
