// The form's halves of "save" and "open": the window asks the dialogs and the
// overwrite question, the file module moves the bytes between disk and memory, and
// the game turns them into a game and its outcome into texts.
//
// Any mouse button released over either button runs its command, and so do Ctrl+O and
// Ctrl+S (bindings.cpp); a file named on the command line goes to openFile. The image
// of a save is taken from the game before the dialog opens.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/io_unit.h"
#include "game_operation.h"
#include "game/game_files.h"
#include "picture_command.h"
#include "platform/desktop.h"

namespace Unit1 {

namespace {

constexpr char overwriteQuestion[] = "file exists. Overwrite?";

// How a save ended and the puzzle's name it leaves: the dialog, then the question
// before an existing file is replaced. A save cancelled names none and keeps the name
// there was.
struct TSaveOutcome {
    io_unit::TFileStatus status = io_unit::fsCancelled;
    std::optional<std::string> name;
};

TSaveOutcome saveToChosenFile(platform::FileDialog& dialog, const std::vector<std::uint8_t>& bytes)
{
    if (!dialog.execute()) {
        return {io_unit::fsCancelled, std::nullopt};
    }
    const std::string savepath = io_unit::savePathFor(dialog.fileName());
    if (io_unit::fileExists(savepath) && !platform::desktop().confirmOkCancel(overwriteQuestion)) {
        return {io_unit::fsCancelled, std::nullopt};
    }
    // Written or not, the caption follows the name chosen.
    return {io_unit::savePuzzle(savepath, bytes), io_unit::puzzleNameOf(savepath)};
}

}  // namespace

void TForm1::saveGame()
{
    const std::optional<std::vector<std::uint8_t>> bytes = askGame(game::savedGame);
    if (!bytes) {
        view.show(game, game::saveRefused());
        return;
    }
    const TSaveOutcome outcome = saveToChosenFile(SaveDialog1, *bytes);
    runOperation(game::saveEnded, outcome.status, outcome.name);
}

void TForm1::openFromOutside(const std::string& path)
{
    if (isPictureFile(path)) {
        readPictureFile(*this, path);
    } else {
        openFile(path);
    }
}

void TForm1::openCommand()
{
    if (!OpenDialog1.execute()) {
        runOperation(game::openEnded, io_unit::fsCancelled, std::string());
        return;
    }
    openFile(OpenDialog1.fileName());
}

void TForm1::openFile(const std::string& path)
{
    const auto bytes = io_unit::openPuzzle(path);
    if (bytes) {
        runOperation(game::openBytes, *bytes, io_unit::puzzleNameOf(path));
    } else {
        runOperation(game::openEnded, io_unit::fsNoAccess, std::string());
    }
}

}  // namespace Unit1
