// Files and the standard streams for the command line, over plain POSIX calls: no Qt,
// so that a command-line run loads no windowing library. The window reaches the disk
// through file_access.h, whose saves come here too.
//
// Every failure comes back as the system's own words (strerror), for a message that
// names the file; nothing here prints anything of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The first bytes of a file or a stream, and whether it held more than were read.
struct ReadStart {
    std::string bytes;
    bool more = false;
};

// At most maxBytes from the start of the file at path, and whether more follow; a
// read never takes more than maxBytes + 1 bytes, so an endless input (/dev/zero) ends
// it as soon as a short one does. nullopt with error set when the file cannot be
// opened or read (a missing file, a folder, no permission, a failed read).
std::optional<ReadStart> readFileStart(const std::string& path, std::size_t maxBytes, std::string& error);

// readFileStart of standard input.
std::optional<ReadStart> readStandardInputStart(std::size_t maxBytes, std::string& error);

// Whether path names a regular file, once its symbolic links are followed: not a
// device, a FIFO or a folder, and not nothing.
bool isRegularFile(const std::string& path);

// Whether the two paths, once their links are followed, name one and the same
// existing file (also two hard links of it); "/dev/stdin" reaches standard input's.
bool isSameFile(const std::string& first, const std::string& second);

// Writes text whole to standard output or standard error; false with error set when
// the stream refuses it (a full disk, a closed pipe).
bool writeStandardOutput(std::string_view text, std::string& error);
void writeStandardError(std::string_view text);

// Writes bytes as the whole new content of what path names, following symbolic links
// to the file they name (the links stay as they are):
//   - a regular file, or no file yet: the bytes go to a new file beside it, which is
//     flushed to the disk and only then renamed over it, so the content is all new or
//     all old. A file replaced keeps its permissions and owner; a new one gets what a
//     new file of this user gets (0666 less the umask).
//   - anything else (a device, a FIFO, standard output, a file reached only through a
//     descriptor link of /proc): the bytes are written into it, at its end, as a
//     shell's redirection would; it is never renamed over.
// False with failure set on any failure; a regular file is then as it was and no
// temporary file stays behind.
struct WriteFailure {
    std::string words;                  // the system's words
    std::optional<std::string> folder;  // the folder, when it refused the new file beside path
};
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, WriteFailure& failure);

}  // namespace platform
