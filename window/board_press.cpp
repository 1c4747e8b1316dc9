// The press on the board, in either mode: the pixel names a cell, which the keyboard
// cursor goes to while it is shown, and the game decides what the press does
// (game/board_press.h, then game/entry_mode.h or game/play_mode.h).
#include "board_size.h"
#include "board_view.h"
#include "form1.h"
#include "game_operation.h"
#include "game/board_press.h"

namespace Unit1 {

void TForm1::gameboxMouseDown(QObject*, platform::MouseButton, platform::ShiftState, int X, int Y)
{
    const int x = X / cellPitch + 1;
    const int y = Y / cellPitch + 1;
    view.cursorToPress(x, y);
    runOperation(game::boardPress, x, y);
}

}  // namespace Unit1
