// The form's halves of "save" and "open": the window asks the dialogs and the
// overwrite question, the file module moves the bytes between disk and memory, and
// the game turns them into a game and its outcome into texts.
//
// Any mouse button released over either button runs its command, and so do Ctrl+O and
// Ctrl+S (key_map.cpp). The image of a save is taken from the game before the dialog
// opens.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board_view.h"
#include "files/io_unit.h"
#include "form1.h"
#include "game/game_files.h"
#include "platform/desktop.h"

namespace Unit1 {

namespace {

const std::string overwriteQuestion = "file exists. Overwrite?";

// The dialog, then the question before an existing file is replaced.
io_unit::TFileStatus saveToChosenFile(platform::FileDialog& dialog, const std::vector<std::uint8_t>& bytes)
{
    if (!dialog.execute()) {
        return io_unit::fsCancelled;
    }
    if (io_unit::chooseSavePath(dialog.fileName()) &&
        !platform::desktop().confirmOkCancel(overwriteQuestion)) {
        return io_unit::fsCancelled;
    }
    return io_unit::savePuzzle(bytes);
}

}  // namespace

void TForm1::saveBtnMouseUp(QObject*, platform::MouseButton, platform::ShiftState, int, int)
{
    const std::optional<std::vector<std::uint8_t>> bytes = game::savedGame();
    if (!bytes) {
        showChanges(game::saveRefused());
        return;
    }
    const io_unit::TFileStatus status = saveToChosenFile(SaveDialog1, *bytes);
    showChanges(game::saveEnded(status, io_unit::puzzlename));
}

void TForm1::openBtnMouseUp(QObject*, platform::MouseButton, platform::ShiftState, int, int)
{
    if (!OpenDialog1.execute()) {
        io_unit::cancelOpen();
        showChanges(game::openEnded(io_unit::fsCancelled, io_unit::puzzlename));
        return;
    }
    const auto bytes = io_unit::openPuzzle(OpenDialog1.fileName());
    showChanges(bytes ? game::openBytes(*bytes, io_unit::puzzlename)
                      : game::openEnded(io_unit::fsNoAccess, io_unit::puzzlename));
}

}  // namespace Unit1
