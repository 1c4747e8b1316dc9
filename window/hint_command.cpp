// The hint picture asks the game for a hint; Enter, Space and Esc come through the
// form's key handler.
#include "board_view.h"
#include "form1.h"
#include "game_operation.h"
#include "game/hint_command.h"

namespace Unit1 {

void TForm1::hintBtnClick(QObject*)
{
    runOperation(game::hintCommand);
}

}  // namespace Unit1
