#pragma once

// Writing bytes to a file the user named, whole or not at all, without
// changing what kind of thing the path is.

#include <ostream>
#include <span>
#include <stdexcept>
#include <string>

namespace tessalune::cli {

// A file that cannot be written; the message names it and says why.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the bytes to the path:
// - a symbolic link is followed and its target written; the link stays (a
//   dangling link gets its target created);
// - a regular file is replaced whole: the bytes go to a new file beside it,
//   which takes the old file's permissions (and owner, for root) and then
//   replaces it, so a failure leaves the old file as it was; a file the user
//   may not write is refused;
// - a new file is made the same way, with the permissions of the umask;
// - a device or FIFO is opened and written directly, never replaced;
// - a directory is refused.
// Throws FileError.
void WriteOutputFile(const std::string& path, std::span<const unsigned char> bytes);

// From now on, the program ended by SIGINT, SIGTERM or SIGHUP (where they
// are not ignored) first removes the new file it is writing, so that no
// half-written file stays beside the target; and a file grown past the
// process's size limit is a failed write (EFBIG), not the end of the program.
void CleanUpTemporaryFilesOnSignals();

// The file name that stands for standard output.
inline constexpr const char* StandardOutputName = "-";

// The bytes to standard output for StandardOutputName, else as
// WriteOutputFile writes them (a failed write to standard output shows in
// the stream's state).
void WriteOutput(const std::string& path, std::span<const unsigned char> bytes, std::ostream& standardOutput);

}  // namespace tessalune::cli
