// Start-up of the puzzle module: the board and the valid-line table take their
// start-up values. The deductions keep no state of their own.
#include "binp_unit.h"

namespace binp_unit {

void startUp()
{
    resetBoardState();
    resetValidLines();
}

}  // namespace binp_unit
