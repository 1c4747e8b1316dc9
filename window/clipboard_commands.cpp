// The clipboard's two commands: the board goes out as the game writes it, and a text
// comes in only through the game's reader.
#include "clipboard_commands.h"

#include "board_view.h"
#include "game_operation.h"
#include "game/given_puzzles.h"
#include "platform/clipboard.h"

namespace Unit1 {

void copyBoard(const TForm1& form)
{
    platform::clipboard().setText(form.askGame(game::boardText));
}

void pasteGivens(TForm1& form)
{
    form.runOperation(game::pasteGivens, platform::clipboard().text());
}

}  // namespace Unit1
