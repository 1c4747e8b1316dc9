// The one way the window reaches its game. An operation of the game layer runs on a
// copy, and the copy replaces the window's game only when the operation returns. An
// error thrown part-way (a RangeError, caught at the top and shown in the error box)
// leaves the game exactly as it was before the operation, and nothing is shown. A
// question to the game (the bytes of a save, the board as text) reads it and changes
// nothing; what is drawn, read out or printed comes from the view's record instead
// (board_view.h).
#pragma once

#include <utility>

#include "board_view.h"
#include "form1.h"
#include "game/changes.h"
#include "game/game.h"

namespace Unit1 {

// operation(game, args...) on a copy of Form1's game, its changes completed on the
// copy, kept when both return; then the view shows the game kept with what it said.
template <typename Operation, typename... Args>
void runOperation(Operation&& operation, Args&&... args)
{
    game::Game trial = Form1->game;
    game::TChanges changes = std::forward<Operation>(operation)(trial, std::forward<Args>(args)...);
    game::completeChanges(trial, changes);
    Form1->game = std::move(trial);
    Form1->view.show(Form1->game, changes);
}

// query(game, args...) on Form1's game, which it may only read.
template <typename Query, typename... Args>
auto askGame(Query&& query, Args&&... args)
{
    return std::forward<Query>(query)(std::as_const(Form1->game), std::forward<Args>(args)...);
}

}  // namespace Unit1
