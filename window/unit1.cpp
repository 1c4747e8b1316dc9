// The window module's state and its start-up values.
#include "unit1.h"

namespace Unit1 {

TForm1* Form1 = nullptr;
std::uint8_t mode = 0;
std::uint8_t lastmove = 0;
std::uint8_t ringcell = 0;

void startUp()
{
    mode = 0;
    lastmove = 0;
    ringcell = 0;
}

}  // namespace Unit1
