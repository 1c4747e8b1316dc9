// Whole files and the standard streams for the command line, over plain POSIX calls:
// no Qt, so that a command-line run loads no windowing library. The window reaches
// the disk through file_access.h instead.
//
// Every failure comes back as the system's own words (strerror), for a message that
// names the file; nothing here prints anything of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Every byte of the file at path, or nullopt with error set (a missing file, a folder,
// no permission, a failed read).
std::optional<std::string> readWholeFile(const std::string& path, std::string& error);

// Every byte of standard input up to its end, or nullopt with error set.
std::optional<std::string> readStandardInput(std::string& error);

// Writes text whole to standard output or standard error; false with error set when
// the stream refuses it (a full disk, a closed pipe).
bool writeStandardOutput(std::string_view text, std::string& error);
void writeStandardError(std::string_view text);

// Writes bytes as the whole new content of path, or changes nothing: the bytes go to a
// new file beside it, which is flushed to the disk and only then renamed over path.
// False with error set on any failure; the old file, if any, is then as it was and no
// temporary file stays behind. The new file gets the permissions a new file of this
// user gets (0666 less the umask).
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace platform
