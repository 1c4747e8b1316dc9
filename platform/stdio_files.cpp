// Reads go to the end of the file in chunks, so a pipe or a terminal gives all it
// has; writes loop until every byte is out, since write() may take fewer. Every call
// is retried after EINTR, which a signal handler of a caller can cause.
#include "stdio_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<std::string> readToEnd(int descriptor, std::string& error)
{
    std::string bytes;
    std::array<char, 65536> chunk{};
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk.data(), chunk.size());
        if (got == 0) {
            return bytes;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = systemWords();
            return std::nullopt;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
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

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string& error)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        error = systemWords();
        return std::nullopt;
    }
    return readToEnd(file.get(), error);
}

std::optional<std::string> readStandardInput(std::string& error)
{
    return readToEnd(STDIN_FILENO, error);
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

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error)
{
    std::string temporary = folderOf(path) + ".tavrel-XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        error = systemWords();
        return false;
    }
    // The system's words are taken before the unlink, which may change errno.
    const auto fail = [&] {
        error = systemWords();
        ::unlink(temporary.c_str());
        return false;
    };
    if (::fchmod(file.get(), newFilePermissions()) != 0) {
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

}  // namespace platform
