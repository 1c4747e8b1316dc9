// "forward", "mark", "to mark" and "counts" ask the game; Ctrl+Y, Ctrl+Shift+Z, M,
// Shift+M and K come through the form's table of bindings (bindings.cpp).
#include "board_view.h"
#include "form1.h"
#include "game_operation.h"
#include "game/guesses.h"

namespace Unit1 {

void TForm1::forwardBtnClick(QObject*)
{
    runOperation(game::forwardCommand);
}

void TForm1::markBtnClick(QObject*)
{
    runOperation(game::setMark);
}

void TForm1::tomarkBtnClick(QObject*)
{
    runOperation(game::backToMark);
}

void TForm1::countsBtnClick(QObject*)
{
    runOperation(game::toggleLineCounts);
}

}  // namespace Unit1
