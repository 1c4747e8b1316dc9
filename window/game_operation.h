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

template <typename Operation, typename... Args>
void TForm1::runOperation(Operation&& operation, Args&&... args)
{
    game::Game trial = game;
    game::TChanges changes = std::forward<Operation>(operation)(trial, std::forward<Args>(args)...);
    game::completeChanges(trial, changes);
    game = std::move(trial);
    view.show(game, changes);
}

template <typename Query, typename... Args>
auto TForm1::askGame(Query&& query, Args&&... args) const
{
    return std::forward<Query>(query)(game, std::forward<Args>(args)...);
}

}  // namespace Unit1
