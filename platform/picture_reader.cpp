// The module is looked for as the printing module is (printing.cpp): beside the
// running program, then where the build put it. It stays loaded to the end.
#include "picture_reader.h"

#include <QLibrary>
#include <QString>

#include "platform/program_location.h"

namespace platform {

namespace {

picture_reading::ReadPictureEntry loadedEntry(std::string& error)
{
    static picture_reading::ReadPictureEntry entry = nullptr;
    static QLibrary module;
    if (entry != nullptr) {
        return entry;
    }
    for (const std::string& place :
         {programFolder() + "/" + TAVREL_PICTURE_MODULE_NAME, std::string(TAVREL_PICTURE_MODULE_BUILT)}) {
        module.setFileName(QString::fromStdString(place));
        if (module.load()) {
            entry = reinterpret_cast<picture_reading::ReadPictureEntry>(
                module.resolve(picture_reading::readPictureEntryName));
            if (entry != nullptr) {
                return entry;
            }
        }
    }
    error = module.errorString().toStdString();
    return nullptr;
}

}  // namespace

std::optional<picture_reading::ReadOutcome> readPicture(std::string_view bytes, std::string& error)
{
    const picture_reading::ReadPictureEntry entry = loadedEntry(error);
    if (entry == nullptr) {
        return std::nullopt;
    }
    picture_reading::ReadOutcome outcome;
    entry(bytes.data(), bytes.size(), 0, outcome);
    return outcome;
}

}  // namespace platform
