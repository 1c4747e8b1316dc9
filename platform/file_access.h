// The disk, as the puzzle files need it: read the start of a file, replace a file
// whole, test whether a file exists, split a path into folder and name.
//
// The file layer reaches the disk only through FileAccess, so that a failing disk
// can be stood in for. Every operation opens and closes its file before it returns.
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
    // opened or read. A shorter file gives fewer bytes.
    virtual std::optional<std::vector<std::uint8_t>> readStart(const std::string& path,
                                                               std::size_t maxBytes) = 0;

    // Writes bytes as the whole new content of path, or changes nothing: the new file
    // is completed and flushed beside the old one and only then put in its place.
    // False on any failure; the old file, if any, is then as it was and no temporary
    // file stays behind.
    virtual bool replaceWhole(const std::string& path, std::span<const std::uint8_t> bytes) = 0;

    virtual bool exists(const std::string& path) = 0;
};

// The real disk.
FileAccess& diskFileAccess();

struct SplitPath {
    std::string folder;  // everything before the last '/', empty when there is none
    std::string name;    // everything behind it
};

// Splits at the last path separator of this system, '/'.
SplitPath splitAtLastSeparator(const std::string& path);

// folder + '/' + name, or name alone when folder is empty.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace platform
