// The save and open commands on the disk. A save writes through
// FileAccess::replaceWhole, so a failed save leaves the old file as it was.
#include "io_unit.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/file_access.h"

namespace io_unit {

namespace {

constexpr std::string_view namePrefix = "BIN_";

}  // namespace

std::string savePathFor(const std::string& chosen)
{
    const platform::SplitPath split = platform::splitAtLastSeparator(chosen);
    const std::string name = split.name.starts_with(namePrefix) ? split.name : std::string(namePrefix) + split.name;
    return platform::joinPath(split.folder, name);
}

bool fileExists(const std::string& path)
{
    return platform::fileAccess().exists(path);
}

// Every name a save writes begins with "BIN_", and the caption shows what follows it;
// a file named from outside may be called anything, and keeps its whole name.
std::string puzzleNameOf(const std::string& path)
{
    const std::string name = platform::splitAtLastSeparator(path).name;
    const bool prefixed = name.size() >= namePrefix.size() &&
                          std::equal(namePrefix.begin(), namePrefix.end(), name.begin(), [](char upper, char given) {
                              return upper == std::toupper(static_cast<unsigned char>(given));
                          });
    return prefixed ? name.substr(namePrefix.size()) : name;
}

TFileStatus savePuzzle(const std::string& path, std::span<const std::uint8_t> bytes)
{
    return platform::fileAccess().replaceWhole(path, bytes) ? fsDone : fsNoAccess;
}

std::optional<std::vector<std::uint8_t>> openPuzzle(const std::string& path)
{
    return platform::fileAccess().readStart(path, maxFileBytes);
}

}  // namespace io_unit
