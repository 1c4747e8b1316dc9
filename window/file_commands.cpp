// The form's halves of "save" and "open".
#include "form1.h"

namespace Unit1 {

void TForm1::saveBtnMouseUp(QObject*, platform::MouseButton, platform::ShiftState, int, int) {}

void TForm1::openBtnMouseUp(QObject*, platform::MouseButton, platform::ShiftState, int, int) {}

}  // namespace Unit1
