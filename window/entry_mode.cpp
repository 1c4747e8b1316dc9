// The press on the board that both modes share, and "clear": the pixel names a cell,
// the game decides what the press does.
#include "board_view.h"
#include "form1.h"
#include "game/entry_mode.h"

namespace Unit1 {

void TForm1::gameboxMouseDown(QObject*, platform::MouseButton, platform::ShiftState, int X, int Y)
{
    showChanges(game::boardPress(X / cellPitch + 1, Y / cellPitch + 1));
}

void TForm1::clearBtnClick(QObject*)
{
    showChanges(game::clearCommand());
}

}  // namespace Unit1
