// The window module's state and its start-up values.
#include "unit1.h"

namespace Unit1 {

TForm1* Form1 = nullptr;
std::uint8_t ringcell = 0;
bool ringshown = false;
std::uint8_t cursorcell = 0;
std::vector<std::uint8_t> markedcells;
CheckedArray<binp_unit::TBoardColumn, 1, binp_unit::maxGameSize> shownboard;
std::uint8_t shownsize = 10;
game::TMode shownmode = game::mdEntry;

// Assigns the same values as the initialisers above, so a second start in one process begins like
// the first; change a value in both places.
void startUp()
{
    ringcell = 0;
    ringshown = false;
    cursorcell = 0;
    markedcells.clear();
    shownboard = {};
    shownsize = 10;
    shownmode = game::mdEntry;
}

}  // namespace Unit1
