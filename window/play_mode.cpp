// "new" and "play", "back", "org" and the form's keys, each handed to the game.
//
// The form sees every key before any control and consumes it, so no key moves the
// size list or presses a button.
#include <QObject>
#include <cstdint>

#include "board_view.h"
#include "clipboard_commands.h"
#include "print_command.h"
#include "form1.h"
#include "game/hint_command.h"
#include "game/play_mode.h"

namespace Unit1 {

namespace {

// One handler, playBtnClick, serves both mode buttons, and the sender's tag tells it which was
// pressed.
constexpr int newTag = 1;
constexpr int playTag = 2;

}  // namespace

void TForm1::playBtnClick(QObject* Sender)
{
    const auto* button = qobject_cast<const platform::SpeedButton*>(Sender);
    if (button == nullptr) {
        return;
    }
    if (button->tag() == newTag) {
        showChanges(game::switchMode(game::mdEntry));
    } else if (button->tag() == playTag) {
        showChanges(game::switchMode(game::mdPlay));
    }
}

void TForm1::BackBtnClick(QObject*)
{
    showChanges(game::backCommand());
}

void TForm1::orggameBtnClick(QObject*)
{
    showChanges(game::orgCommand());
}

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
        printCommand(Key, Shift);
        break;
    }
    // Consumed, every key: no control ever receives one.
    Key = 0;
}

}  // namespace Unit1
