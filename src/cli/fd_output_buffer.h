#pragma once

// An output stream buffer over a file descriptor that remembers why a
// write failed, so that the message can say so ("No space left on device").

#include <streambuf>
#include <vector>

namespace tessalune::cli {

class FdOutputBuffer : public std::streambuf {
public:
    explicit FdOutputBuffer(int fd);
    ~FdOutputBuffer() override;
    FdOutputBuffer(const FdOutputBuffer&) = delete;
    FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;

    // The errno of the first write that failed; 0 while none has. After a
    // failure everything else is dropped and reported as failed too.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    int fd_;
    std::vector<char> buffer_;
    int error_ = 0;
};

}  // namespace tessalune::cli
