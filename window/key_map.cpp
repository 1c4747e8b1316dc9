// The form's key table: every key the window answers, each handed to the command it
// names.
//
// The form sees every key before any control and consumes it, so no key moves the
// size list or presses a button.
#include <cstdint>

#include "board_view.h"
#include "clipboard_commands.h"
#include "form1.h"
#include "game/hint_command.h"
#include "game/play_mode.h"

namespace Unit1 {

void TForm1::FormKeyDown(QObject*, std::uint16_t& Key, platform::ShiftState Shift)
{
    switch (Key) {
    case platform::vkBack:
        showChanges(game::backKey());
        break;
    case platform::vkReturn:
    case platform::vkSpace:
        showChanges(game::hintKey());
        break;
    case platform::vkEscape:
        showChanges(game::cancelHint());
        break;
    default:
        clipboardCommand(Key, Shift);
        break;
    }
    // Consumed, every key: no control ever receives one.
    Key = 0;
}

}  // namespace Unit1
