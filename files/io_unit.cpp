// The save and open commands on the disk. A save writes through
// FileAccess::replaceWhole, so a failed save leaves the old file as it was.
#include "io_unit.h"

#include <string_view>

#include "platform/file_access.h"

namespace io_unit {

std::string puzzlename;
std::string savepath;

namespace {

constexpr std::string_view namePrefix = "BIN_";

// Every name a save writes begins with "BIN_"; the caption shows what follows it.
std::string withoutPrefix(const std::string& name)
{
    return name.size() > namePrefix.size() ? name.substr(namePrefix.size()) : std::string();
}

}  // namespace

bool chooseSavePath(const std::string& chosen)
{
    const platform::SplitPath split = platform::splitAtLastSeparator(chosen);
    const std::string name = split.name.starts_with(namePrefix) ? split.name : std::string(namePrefix) + split.name;
    savepath = platform::joinPath(split.folder, name);
    return platform::fileAccess().exists(savepath);
}

TFileStatus savePuzzle(std::span<const std::uint8_t> bytes)
{
    const TFileStatus status = platform::fileAccess().replaceWhole(savepath, bytes) ? fsDone : fsNoAccess;
    puzzlename = withoutPrefix(platform::splitAtLastSeparator(savepath).name);
    return status;
}

std::optional<std::vector<std::uint8_t>> openPuzzle(const std::string& path)
{
    auto bytes = platform::fileAccess().readStart(path, maxFileBytes);
    puzzlename = bytes ? withoutPrefix(platform::splitAtLastSeparator(path).name) : std::string();
    return bytes;
}

void cancelOpen()
{
    puzzlename.clear();
}

void startUp()
{
    resetFileImage();
    puzzlename.clear();
    savepath.clear();
}

}  // namespace io_unit
