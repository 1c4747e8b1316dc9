// The save and open commands. A verdict on an opened file depends on that file alone:
// the whole image is cleared before every read. A save writes through
// FileAccess::replaceWhole, so a failed save leaves the old file as it was.
#include "io_unit.h"

#include <string_view>

#include "platform/file_access.h"

namespace io_unit {

std::string puzzlename;
std::string savepath;

namespace {

constexpr std::string_view namePrefix = "BIN_";
constexpr std::string_view overwriteQuestion = "file exists. Overwrite?";

// Every name a save writes begins with "BIN_"; the caption shows what follows it.
std::string withoutPrefix(const std::string& name)
{
    return name.size() > namePrefix.size() ? name.substr(namePrefix.size()) : std::string();
}

}  // namespace

void savePuzzle(platform::FileDialog& dialog, std::uint8_t chainHead, std::uint8_t& status)
{
    buildImage(chainHead);
    if (!dialog.execute()) {
        status = fsCancelled;
        return;
    }
    const platform::SplitPath chosen = platform::splitAtLastSeparator(dialog.fileName());
    const std::string name =
        chosen.name.starts_with(namePrefix) ? chosen.name : std::string(namePrefix) + chosen.name;
    savepath = platform::joinPath(chosen.folder, name);
    platform::FileAccess& disk = platform::fileAccess();
    if (disk.exists(savepath) && !platform::desktop().confirmOkCancel(std::string(overwriteQuestion))) {
        status = fsCancelled;
        return;
    }
    status = disk.replaceWhole(savepath, imageBytes(fileimage, imagecount)) ? fsDone : fsNoAccess;
    puzzlename = withoutPrefix(name);
}

void openPuzzle(platform::FileDialog& dialog, std::uint8_t& status, std::uint8_t& chainHead)
{
    fileimage.fill(0);
    if (!dialog.execute()) {
        status = fsCancelled;
        puzzlename.clear();
        return;
    }
    const auto bytes = platform::fileAccess().readStart(dialog.fileName(), maxFileBytes);
    if (!bytes) {
        status = fsNoAccess;
        puzzlename.clear();
        return;
    }
    fileimage = imageFromBytes(*bytes);
    parseImage(status, chainHead);
    puzzlename = withoutPrefix(platform::splitAtLastSeparator(dialog.fileName()).name);
}

void startUp()
{
    resetFileImage();
    puzzlename.clear();
    savepath.clear();
}

}  // namespace io_unit
