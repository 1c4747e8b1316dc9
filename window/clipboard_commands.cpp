// Only Ctrl alone makes the commands: Ctrl with Shift or Alt stays a key that does
// nothing, as every key without a command of its own.
#include "clipboard_commands.h"

#include "board_view.h"
#include "game_operation.h"
#include "game/given_puzzles.h"
#include "picture_command.h"
#include "platform/clipboard.h"

namespace Unit1 {

namespace {

constexpr std::uint16_t vkC = 'C';
constexpr std::uint16_t vkV = 'V';

void copyBoard()
{
    platform::clipboard().setText(askGame(game::boardText));
}

}  // namespace

void clipboardCommand(std::uint16_t key, platform::ShiftState shift)
{
    if ((shift & (platform::ssShift | platform::ssAlt | platform::ssCtrl)) != platform::ssCtrl) {
        return;
    }
    if (key == vkC) {
        copyBoard();
    } else if (key == vkV) {
        // A screenshot or an image copied from a web page: its puzzle, not its text.
        const std::string picture = platform::clipboard().pictureBytes();
        if (!picture.empty()) {
            readPictureGivens(picture);
        } else {
            runOperation(game::pasteGivens, platform::clipboard().text());
        }
    }
}

}  // namespace Unit1
