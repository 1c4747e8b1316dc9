// The buttons of the two modes: "new" and "play" (told apart by their tags), "clear",
// "back" and "org", each handed to the game.
#include <QObject>

#include "board_view.h"
#include "form1.h"
#include "game_operation.h"
#include "game/entry_mode.h"
#include "game/play_mode.h"

namespace Unit1 {

namespace {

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
        runOperation(game::switchMode, game::mdEntry);
    } else if (button->tag() == playTag) {
        runOperation(game::switchMode, game::mdPlay);
    }
}

void TForm1::clearBtnClick(QObject*)
{
    runOperation(game::clearCommand);
}

void TForm1::BackBtnClick(QObject*)
{
    runOperation(game::backCommand);
}

void TForm1::orggameBtnClick(QObject*)
{
    runOperation(game::orgCommand);
}

}  // namespace Unit1
