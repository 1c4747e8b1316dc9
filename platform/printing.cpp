// The module is looked for beside the running program (the window program's folder,
// in the build tree and in an install alike), then where the build put it, for the
// test programs, which run from folders of their own. It stays loaded to the end.
#include "printing.h"

#include <QLibrary>
#include <QString>

#include "platform/program_location.h"
#include "platform/stand_in.h"

namespace platform {

namespace {

StandInSlot<PrintDialog> standIn;

// The entry point, loaded on the first call; nullptr, with error set, when it cannot be.
PrintBoardEntry loadedEntry(std::string& error)
{
    static PrintBoardEntry entry = nullptr;
    static QLibrary module;
    if (entry != nullptr) {
        return entry;
    }
    for (const std::string& place : {programFolder() + "/" + TAVREL_PRINT_MODULE_NAME, std::string(TAVREL_PRINT_MODULE_BUILT)}) {
        module.setFileName(QString::fromStdString(place));
        if (module.load()) {
            entry = reinterpret_cast<PrintBoardEntry>(module.resolve(printBoardEntryName));
            if (entry != nullptr) {
                return entry;
            }
        }
    }
    error = module.errorString().toStdString();
    return nullptr;
}

}  // namespace

void setPrintDialog(PrintDialog* replacement)
{
    standIn.set(replacement);
}

PrintOutcome printBoard(const PrintedBoard& board, const PrintChoice& offered, std::string& error)
{
    const PrintBoardEntry entry = loadedEntry(error);
    if (entry == nullptr) {
        return PrintOutcome::failed;
    }
    // The real dialog needs the module's printer, so the module shows it itself.
    return entry(board, offered, standIn.standIn(), error);
}

}  // namespace platform
