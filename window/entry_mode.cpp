// Entry mode: a press on the board cycles a given cell through 0, 1 and empty;
// "clear" empties the board.
#include "form1.h"

namespace Unit1 {

void TForm1::gameboxMouseDown(QObject*, platform::MouseButton, platform::ShiftState, int, int) {}

void TForm1::clearBtnClick(QObject*) {}

}  // namespace Unit1
