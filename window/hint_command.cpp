// The hint command: the hint picture, Enter and Space.
#include "form1.h"

namespace Unit1 {

void TForm1::hintBtnClick(QObject*) {}

}  // namespace Unit1
