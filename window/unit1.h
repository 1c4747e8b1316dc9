// The window module: the one window, what the board view shows (every cell as last
// drawn, the size), where it last drew the ring, where the keyboard cursor stands,
// and the cells it shows marked.
// The game itself is the form's (TForm1::game, form1.h), changed only through runOperation.
#pragma once

#include <cstdint>
#include <vector>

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

// Sets every variable of the module to its start-up value; Form1 is left alone.
void startUp();

}  // namespace Unit1
