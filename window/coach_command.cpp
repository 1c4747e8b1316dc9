// The coach button asks the game for the coach's advice; the key C comes through the
// form's table of bindings (bindings.cpp).
#include "board_view.h"
#include "form1.h"
#include "game_operation.h"
#include "game/coach.h"

namespace Unit1 {

void TForm1::coachBtnClick(QObject*)
{
    runOperation(game::coachCommand);
}

}  // namespace Unit1
