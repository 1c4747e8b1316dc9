// What a key that would take the player's cells away asks first. A button is pressed
// on purpose, but a key sits beside others ("org" on O, next to 0 and P): before its
// command takes cells away that no "back" brings again, the key asks on the message
// line, and only its second press right after runs the command.
#pragma once

#include <string>

#include "game.h"

namespace game {

// The cells filled on before's board and empty on after's: the cells that a command,
// run from before to after, took away.
int cellsTakenAway(const Game& before, const Game& after);

// "press O again to remove your 23 cells", "press X again to remove your 1 cell".
std::string removalQuestionText(char key, int cells);

}  // namespace game
