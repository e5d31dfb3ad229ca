/*
 * Gathers output in a 64 KiB buffer and writes it to the descriptor when the buffer is full, on a
 * flush and on destruction. The descriptor is not closed here.
 */
#include "fd_output_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace tessalune::cli {

namespace {

constexpr std::size_t BufferSize = 1 << 16;

}  // namespace

FdOutputBuffer::FdOutputBuffer(int fd) : fd_(fd), buffer_(BufferSize) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutputBuffer::~FdOutputBuffer() { Drain(); }

bool FdOutputBuffer::Drain() {
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
        // write may take fewer bytes than offered, so the loop goes on from the first one left.
        const ssize_t written = write(fd_, next, static_cast<std::size_t>(pptr() - next));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0)
            error_ = errno;
        else if (written == 0)
            error_ = EIO;
        else
            next += written;
    }
    // Empties the buffer after a failure too, which is how later output gets dropped.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int FdOutputBuffer::sync() { return Drain() ? 0 : -1; }

}  // namespace tessalune::cli
