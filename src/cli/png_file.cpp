/*
 * Writes a canvas to disk as an RGB PNG by way of a temporary file. The pixels are unpacked into
 * bytes, encoded into a new file next to the target, and that file is renamed over the target once
 * it has been written and closed without error. Any failure before that removes the temporary file
 * and leaves what was at the path as it was.
 */
#include "png_file.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tessalune::cli {

namespace {

std::string Problem(const std::string& path, const std::string& reason) {
    return "cannot write \"" + path + "\": " + reason;
}

std::vector<png_byte> RgbBytes(const TCanvas& canvas) {
    std::vector<png_byte> bytes;
    bytes.reserve(static_cast<std::size_t>(canvas.Width()) * static_cast<std::size_t>(canvas.Height()) * 3);
    const std::uint32_t* pixel = canvas.Bits();
    // The product is formed in ptrdiff_t, since 50000 by 50000 pixels, 2500000000, would not fit a
    // 32-bit int. The pixels are read as one run with no gap between rows.
    const std::uint32_t* const end = pixel + static_cast<std::ptrdiff_t>(canvas.Width()) * canvas.Height();
    for (; pixel != end; ++pixel) {
        // The red, green and blue bytes are taken from the top down and the highest byte is
        // dropped: 0xFF336699 gives 0x33, 0x66, 0x99.
        bytes.push_back(static_cast<png_byte>(*pixel >> 16));
        bytes.push_back(static_cast<png_byte>(*pixel >> 8));
        bytes.push_back(static_cast<png_byte>(*pixel));
    }
    return bytes;
}

// A new file of its own beside the target; its name holds the process id and
// a counter so that concurrent writers never share one.
int CreateTemporary(const std::string& path, std::string& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes open fail on a name already taken, and that failure alone leads to another
        // try; others go back to the caller with errno set.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

void WritePngFile(const std::string& path, const TCanvas& canvas) {
    if (path.empty()) throw FileError("no file name given");
    const std::vector<png_byte> rgb = RgbBytes(canvas);

    std::string temporary;
    const int fd = CreateTemporary(path, temporary);
    if (fd < 0) throw FileError(Problem(path, std::strerror(errno)));
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        // Saved first, because close and remove may change errno. The descriptor is closed by hand
        // here; once fdopen succeeds, fclose does it.
        const int error = errno;
        close(fd);
        std::remove(temporary.c_str());
        throw FileError(Problem(path, std::strerror(error)));
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.Width());
    image.height = static_cast<png_uint_32>(canvas.Height());
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows are packed, as RgbBytes lays them out.
    const bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
    // Empty for as long as nothing has failed; the later steps fill it only when it is empty, so
    // the first failure is the one reported.
    std::string reason;
    if (!written) reason = image.message[0] != '\0' ? image.message : "the PNG encoder failed";
    png_image_free(&image);

    int error = 0;
    // Buffered bytes may reach the disk only now, so a full disk can first show here or in fclose.
    if (std::fflush(file) != 0 || std::ferror(file) != 0) error = errno;
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (reason.empty() && error != 0) reason = std::strerror(error);
    if (reason.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) reason = std::strerror(errno);
    if (!reason.empty()) {
        std::remove(temporary.c_str());
        throw FileError(Problem(path, reason));
    }
}

}  // namespace tessalune::cli
