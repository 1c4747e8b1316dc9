// Reads go on in chunks until the end of the file or one byte past the bound, so a
// pipe or a terminal gives all it has and an endless input costs no more than the
// bound; writes loop until every byte is out, since write() may take fewer. Every
// call is retried after EINTR, which a signal handler of a caller can cause.
#include "stdio_files.h"
#include "held_signals.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::string systemWords()
{
    return std::strerror(errno);
}

// Closes the descriptor when the scope ends, on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int get() const { return descriptor_; }
    // Closes now and says whether the close succeeded: on some file systems the
    // close is where a failed write shows.
    bool close()
    {
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        return closed == 0;
    }

private:
    int descriptor_;
};

std::optional<ReadStart> readUpTo(int descriptor, std::size_t maxBytes, std::string& error)
{
    ReadStart start;
    // A page at a time: a short file, the usual input, costs one small buffer.
    std::array<char, 4096> chunk{};
    // The one byte past the bound tells a file of maxBytes from a longer one.
    while (start.bytes.size() <= maxBytes) {
        const std::size_t wanted = std::min(chunk.size(), maxBytes + 1 - start.bytes.size());
        const ssize_t got = ::read(descriptor, chunk.data(), wanted);
        if (got == 0) {
            return start;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = systemWords();
            return std::nullopt;
        }
        start.bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    start.bytes.resize(maxBytes);
    start.more = true;
    return start;
}

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes, std::string& error)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(descriptor, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = systemWords();
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(put));
    }
    return true;
}

std::span<const std::uint8_t> bytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The folder part of path with its separator, "" for a bare name: the temporary
// file must lie on the same file system as path, or the rename cannot replace it.
std::string folderOf(const std::string& path)
{
    const auto separator = path.rfind('/');
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

mode_t newFilePermissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file that path names once its symbolic links are followed, or path itself when
// it is no link; a link to nothing gives the name a write would create. Only the
// links are read, so this works where the file does not exist yet.
std::optional<std::string> linkedFile(std::string path, std::string& error)
{
    // As many links as the system itself follows before it gives up (ELOOP).
    constexpr int maxLinks = 40;
    for (int links = 0; links < maxLinks; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            error = systemWords();
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : folderOf(path) + target;
    }
    errno = ELOOP;
    error = systemWords();
    return std::nullopt;
}

// Into a device, a FIFO or a standard stream, as a shell's redirection writes; at the
// end of a file, so that standard output sent to a file (">>" as much as ">") gets the
// bytes after what it holds.
bool writeInto(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error)
{
    Descriptor file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        error = systemWords();
        return false;
    }
    if (!writeAll(file.get(), bytes, error)) {
        return false;
    }
    if (!file.close()) {
        error = systemWords();
        return false;
    }
    return true;
}

// The folder of path as a message names it: "." for a bare name, "/" for the root.
std::string shownFolderOf(const std::string& path)
{
    const auto separator = path.rfind('/');
    if (separator == std::string::npos) {
        return ".";
    }
    return separator == 0 ? "/" : path.substr(0, separator);
}

// A new file beside path, renamed over it once complete; the permissions and owner of
// the file it replaces, if any. Interrupts wait while the temporary file exists, so
// that none can leave it behind; a write into a FIFO, which may wait for a reader,
// holds none back. A new file that cannot be made is the folder's fault, not the
// file's: the file itself may well be writable.
bool replaceRegularFile(const std::string& path, std::span<const std::uint8_t> bytes, WriteFailure& failure)
{
    std::string& error = failure.words;
    const InterruptsHeld held;
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    std::string temporary = folderOf(path) + ".tavrel-XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        error = systemWords();
        failure.folder = shownFolderOf(path);
        return false;
    }
    // The system's words are taken before the unlink, which may change errno.
    const auto fail = [&] {
        error = systemWords();
        ::unlink(temporary.c_str());
        return false;
    };
    struct stat made {};
    if (::fstat(file.get(), &made) != 0) {
        return fail();
    }
    // The owner first: a change of owner clears the set-user-ID bits that the mode
    // may then give back.
    if (replacing && (made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(file.get(), old.st_uid, old.st_gid) != 0) {
        return fail();
    }
    if (::fchmod(file.get(), replacing ? old.st_mode & 07777 : newFilePermissions()) != 0) {
        return fail();
    }
    if (!writeAll(file.get(), bytes, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::fsync(file.get()) != 0 || !file.close() || ::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail();
    }
    return true;
}

}  // namespace

std::optional<ReadStart> readFileStart(const std::string& path, std::size_t maxBytes, std::string& error)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        error = systemWords();
        return std::nullopt;
    }
    return readUpTo(file.get(), maxBytes, error);
}

std::optional<ReadStart> readStandardInputStart(std::size_t maxBytes, std::string& error)
{
    return readUpTo(STDIN_FILENO, maxBytes, error);
}

bool isRegularFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isSameFile(const std::string& first, const std::string& second)
{
    struct stat one {};
    struct stat other {};
    return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

bool writeStandardOutput(std::string_view text, std::string& error)
{
    return writeAll(STDOUT_FILENO, bytesOf(text), error);
}

void writeStandardError(std::string_view text)
{
    std::string ignored;
    writeAll(STDERR_FILENO, bytesOf(text), ignored);
}

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, WriteFailure& failure)
{
    std::string& error = failure.words;
    struct stat named {};
    const bool exists = ::stat(path.c_str(), &named) == 0;
    if (exists && !S_ISREG(named.st_mode)) {
        return writeInto(path, bytes, error);
    }
    const std::optional<std::string> file = linkedFile(path, error);
    if (!file) {
        return false;
    }
    // The system follows some links to a file that no name reaches (/dev/stdout, by
    // /proc/self/fd, to a memory file or a deleted one): only writing into them reaches
    // that file.
    struct stat found {};
    if (exists &&
        (::stat(file->c_str(), &found) != 0 || found.st_dev != named.st_dev || found.st_ino != named.st_ino)) {
        return writeInto(path, bytes, error);
    }
    return replaceRegularFile(*file, bytes, failure);
}

}  // namespace platform
