// The window module: the one window, what the board view shows (every cell as last
// drawn, the size, the mode of its controls), where it last drew the ring, where the
// keyboard cursor stands, and the cells it shows marked. The window reads out, copies
// and prints what it shows from this record.
// The game itself is the form's (TForm1::game, form1.h), reached only through game_operation.h.
#pragma once

#include <cstdint>
#include <vector>

#include "game/game.h"
#include "puzzle/board.h"

namespace Unit1 {

class TForm1;

extern TForm1* Form1;           // the main window while it exists
extern std::uint8_t ringcell;   // packed position of the cell the ring was last drawn around, 0 = none
extern bool ringshown;          // the ring stands around ringcell: nothing has drawn that cell since
extern std::uint8_t cursorcell; // packed position of the keyboard cursor, 0 = not shown (no cursor key yet)
extern std::vector<std::uint8_t> markedcells;  // packed positions that the latest operation marked
extern CheckedArray<binp_unit::TBoardColumn, 1, binp_unit::maxGameSize> shownboard;  // as the operations reported
extern std::uint8_t shownsize;  // the board's size as last shown
extern game::TMode shownmode;   // the mode the controls were last set for

// Sets every variable of the module to its start-up value; Form1 is left alone.
void startUp();

}  // namespace Unit1
