// The view follows the board's size: the size list, the paint box, the frames and
// numbers around it (repainted with the window), and what assistive technology reads.
#include "board_size.h"

#include "accessible_names.h"
#include "board_view.h"
#include "form1.h"
#include "platform/accessible_table.h"

namespace Unit1 {

void BoardView::showSize()
{
    const int size = shownsize;
    form_.sizebox->setItemIndex((size - 4) / 2);
    const int pixels = cellPitch * size + 1;
    form_.gamebox->resize(pixels, pixels);
    nameBoard(form_);
    form_.invalidate();
    ringshown = false;
    platform::announceTableReset(*form_.gamebox);
    cursorToTopLeft();
}

}  // namespace Unit1
