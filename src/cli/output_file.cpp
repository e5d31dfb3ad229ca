#include "output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include "message_text.h"

namespace tessalune::cli {

namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int MaxLinkDepth = 40;

// The temporary file's name: short, so that a target with a long name
// still leaves room for it; hidden, as it is only there for a moment.
constexpr const char* TemporaryPrefix = ".tessalune-";
constexpr int TemporaryRandomLength = 6;
constexpr int TemporaryAttempts = 100;

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw FileError("cannot write " + Quoted(path) + ": " + reason);
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The contents of a symbolic link, or nothing with errno set.
bool ReadLink(const std::string& link, std::string& target) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink(link.c_str(), buffer.data(), buffer.size());
        if (length < 0) return false;
        if (static_cast<std::size_t>(length) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(length));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The file a write to the path reaches: symbolic links in the last
// component followed for as long as they lead on, also when the last one
// points at nothing.
std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth <= MaxLinkDepth; ++depth) {
        struct stat status {};
        if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        std::string target;
        if (!ReadLink(current, target)) Fail(path, ErrorText(errno));
        const std::string directory = DirectoryOf(current);
        current = target.starts_with('/') ? target : (directory == "/" ? "/" : directory + "/") + target;
    }
    Fail(path, ErrorText(ELOOP));
}

// Writes everything or returns the errno of the failure (0 when all went well).
int WriteAll(int fd, std::span<const unsigned char> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

// The new file being written, for a signal handler to remove: its name is
// set before pending is, and pending cleared before the name changes.
char pendingName[PATH_MAX];
volatile sig_atomic_t pending = 0;

void RemovePendingAndDie(int signal) {
    if (pending != 0) unlink(pendingName);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

// A new file of its own in a directory, removed again unless kept.
class TemporaryFile {
public:
    // Sets errno and leaves Fd() negative when no file could be made.
    explicit TemporaryFile(const std::string& directory) {
        static std::mt19937 random{std::random_device{}()};
        constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::uniform_int_distribution<std::size_t> letter(0, sizeof Letters - 2);
        for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
            name_ = (directory == "/" ? "/" : directory + "/") + TemporaryPrefix;
            for (int i = 0; i < TemporaryRandomLength; ++i) name_ += Letters[letter(random)];
            fd_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST) break;
        }
        ours_ = fd_ >= 0;
        if (ours_ && name_.size() < sizeof pendingName) {
            std::memcpy(pendingName, name_.c_str(), name_.size() + 1);
            pending = 1;
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) close(fd_);
        if (ours_) unlink(name_.c_str());
        pending = 0;
    }

    int Fd() const { return fd_; }
    const std::string& Name() const { return name_; }

    // Closes the file, which stays until kept or dropped; returns the errno of a failure.
    int Close() {
        const int result = close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }
    // The file has become its target: it is no longer ours to remove.
    void Keep() {
        pending = 0;
        ours_ = false;
    }

private:
    std::string name_;
    int fd_ = -1;
    bool ours_ = false;
};

// Writes a new file beside the target and renames it over the target.
// existing is the status of the regular file it replaces, if any.
void ReplaceWhole(const std::string& path, const std::string& target, std::span<const unsigned char> bytes,
                  const struct stat* existing) {
    const std::string directory = DirectoryOf(target);
    if (existing == nullptr) {
        struct stat status {};
        if (stat(directory.c_str(), &status) != 0) {
            // A dangling link: the folder the user did not name is missing.
            if (errno == ENOENT && target != path)
                Fail(path, "it links to " + Quoted(target) + ", in a folder that does not exist");
            Fail(path, ErrorText(errno));
        }
        if (!S_ISDIR(status.st_mode)) Fail(path, ErrorText(ENOTDIR));
    }
    TemporaryFile temporary(directory);
    if (temporary.Fd() < 0) {
        // Some file systems (/proc among them) answer "no such file" to the
        // creation of a file in a directory that exists.
        if (errno == ENOENT) Fail(path, "no new file can be made in " + Quoted(directory));
        Fail(path, "cannot make a new file in " + Quoted(directory) + ": " + ErrorText(errno));
    }
    if (existing != nullptr) {
        // The owner first: changing it clears the set-user-ID and set-group-ID bits.
        if (geteuid() == 0 && fchown(temporary.Fd(), existing->st_uid, existing->st_gid) != 0)
            Fail(path, "cannot keep the file's owner: " + ErrorText(errno));
        if (fchmod(temporary.Fd(), existing->st_mode & 07777) != 0)
            Fail(path, "cannot keep the file's permissions: " + ErrorText(errno));
    }
    if (const int error = WriteAll(temporary.Fd(), bytes); error != 0) Fail(path, ErrorText(error));
    if (fsync(temporary.Fd()) != 0) Fail(path, ErrorText(errno));
    if (const int error = temporary.Close(); error != 0) Fail(path, ErrorText(error));
    if (rename(temporary.Name().c_str(), target.c_str()) != 0) Fail(path, ErrorText(errno));
    temporary.Keep();
}

// Devices and FIFOs take the bytes as they are; they are never replaced.
void WriteDirectly(const std::string& path, const std::string& target, std::span<const unsigned char> bytes) {
    const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) Fail(path, ErrorText(errno));
    const int writeError = WriteAll(fd, bytes);
    const int closeError = close(fd) == 0 ? 0 : errno;
    if (writeError != 0) Fail(path, ErrorText(writeError));
    if (closeError != 0) Fail(path, ErrorText(closeError));
}

}  // namespace

void WriteOutputFile(const std::string& path, std::span<const unsigned char> bytes) {
    if (path.empty()) Fail(path, "no file name given");
    // A device, FIFO or pipe reached through links, those the kernel makes
    // (/dev/stdout) among them, is opened by its path as it is.
    struct stat reached {};
    if (stat(path.c_str(), &reached) == 0 && !S_ISREG(reached.st_mode) && !S_ISDIR(reached.st_mode)) {
        WriteDirectly(path, path, bytes);
        return;
    }
    const std::string target = FollowLinks(path);
    struct stat status {};
    if (stat(target.c_str(), &status) != 0) {
        if (errno != ENOENT) Fail(path, ErrorText(errno));
        ReplaceWhole(path, target, bytes, nullptr);
    } else if (S_ISDIR(status.st_mode)) {
        Fail(path, ErrorText(EISDIR));
    } else if (S_ISREG(status.st_mode)) {
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) Fail(path, ErrorText(errno));
        ReplaceWhole(path, target, bytes, &status);
    } else {
        WriteDirectly(path, target, bytes);
    }
}

void WriteOutput(const std::string& path, std::span<const unsigned char> bytes, std::ostream& standardOutput) {
    if (path == StandardOutputName) {
        standardOutput.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    WriteOutputFile(path, bytes);
}

void CleanUpTemporaryFilesOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction handler {};
        handler.sa_handler = RemovePendingAndDie;
        sigemptyset(&handler.sa_mask);
        sigaction(signal, &handler, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace tessalune::cli
