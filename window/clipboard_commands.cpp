// The clipboard's two commands: the board goes out as the game writes it, and a text
// comes in only through the game's reader.
#include "clipboard_commands.h"

#include "board_view.h"
#include "game_operation.h"
#include "game/given_puzzles.h"
#include "picture_command.h"
#include "platform/clipboard.h"

#include <string>

namespace Unit1 {

void copyBoard(const TForm1& form)
{
    platform::clipboard().setText(form.askGame(game::boardText));
}

// A screenshot or an image copied from a web page: its puzzle, not its text.
void pasteGivens(TForm1& form)
{
    const std::string picture = platform::clipboard().pictureBytes();
    if (!picture.empty()) {
        readPictureGivens(form, picture);
    } else {
        form.runOperation(game::pasteGivens, platform::clipboard().text());
    }
}

}  // namespace Unit1
