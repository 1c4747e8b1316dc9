// The window module: the one window, the mode and the head of the move chain.
#pragma once

#include <cstdint>

namespace Unit1 {

class TForm1;

extern TForm1* Form1;           // the main window while it exists
extern std::uint8_t mode;       // 0 = entry mode, 1 = play mode
extern std::uint8_t lastmove;   // packed position of the head of the move chain, 0 = empty chain
extern std::uint8_t ringcell;   // packed position of the cell the ring was last drawn around, 0 = none

// Sets every variable of the module to its start-up value; Form1 is left alone.
void startUp();

}  // namespace Unit1
