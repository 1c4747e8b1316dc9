// The disk, as the puzzle files need it: read the start of a file, replace a file
// whole, test whether a file exists, split a path into folder and name.
//
// The file layer reaches the disk only through fileAccess(), the real disk by
// default; a test installs its own to make the disk fail. Every operation opens and
// closes its file before it returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class FileAccess {
public:
    virtual ~FileAccess() = default;

    // At most maxBytes from the file's first byte on; nullopt when the file cannot be
    // opened or read (a folder, a missing file) or is no regular file (a FIFO, a
    // device), at once, without waiting for a writer. A shorter file gives fewer bytes.
    virtual std::optional<std::vector<std::uint8_t>> readStart(const std::string& path,
                                                               std::size_t maxBytes) = 0;

    // Writes bytes as the whole new content of what path names, following symbolic
    // links: a regular file, or none yet, is replaced whole or not at all (the new file
    // is completed and flushed beside the old one and only then put in its place, with
    // the old one's permissions and owner); a device or a FIFO is written into, never
    // replaced. False on any failure; the old file, if any, is then as it was and no
    // temporary file stays behind.
    virtual bool replaceWhole(const std::string& path, std::span<const std::uint8_t> bytes) = 0;

    virtual bool exists(const std::string& path) = 0;
};

// The real disk. Paths are this system's file names in UTF-8.
FileAccess& diskFileAccess();

FileAccess& fileAccess();

// nullptr puts the real disk back.
void setFileAccess(FileAccess* replacement);

struct SplitPath {
    std::optional<std::string> folder;  // everything before the last '/'; "" is the root, nullopt = no '/'
    std::string name;                   // everything behind it, or the whole path
};

// Splits at the last path separator of this system, '/'.
SplitPath splitAtLastSeparator(const std::string& path);

// folder + '/' + name, or name alone when there is no folder; joins a split path
// back into the same path.
std::string joinPath(const std::optional<std::string>& folder, const std::string& name);

}  // namespace platform
