// The window module's one variable.
#include "unit1.h"

namespace Unit1 {

TForm1* Form1 = nullptr;

}  // namespace Unit1
