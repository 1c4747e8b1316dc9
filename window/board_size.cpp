// The window follows the board's size: the size list, the paint box, the frames and
// numbers around it (repainted with the window), and what assistive technology reads.
#include "board_size.h"

#include "accessible_names.h"
#include "board_cursor.h"
#include "form1.h"
#include "platform/accessible_table.h"
#include "unit1.h"

namespace Unit1 {

void showSize()
{
    const int size = shownsize;
    Form1->sizebox->setItemIndex((size - 4) / 2);
    const int pixels = cellPitch * size + 1;
    Form1->gamebox->resize(pixels, pixels);
    nameBoard();
    Form1->invalidate();
    ringshown = false;
    platform::announceTableReset(*Form1->gamebox);
    cursorToTopLeft();
}

}  // namespace Unit1
