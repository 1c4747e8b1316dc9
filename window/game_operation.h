// The one way the window changes its game: an operation of the game layer runs on a
// copy, and the copy replaces the window's game only when the operation returns. An
// error thrown part-way (a RangeError, caught at the top and shown in the error box)
// leaves the game exactly as it was before the operation, and nothing is shown.
#pragma once

#include <utility>

#include "board_view.h"
#include "form1.h"
#include "game/changes.h"
#include "game/game.h"

namespace Unit1 {

// operation(game, args...) on a copy of Form1's game, its changes completed on the
// copy, kept when both return; then showChanges of what it reported.
template <typename Operation, typename... Args>
void runOperation(Operation&& operation, Args&&... args)
{
    game::Game trial = Form1->game;
    game::TChanges changes = std::forward<Operation>(operation)(trial, std::forward<Args>(args)...);
    game::completeChanges(trial, changes);
    Form1->game = std::move(trial);
    showChanges(changes);
}

}  // namespace Unit1
