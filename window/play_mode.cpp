// Play mode and the move chain: "new" and "play", "back", "org" and the keys.
#include "form1.h"

namespace Unit1 {

void TForm1::playBtnClick(QObject*) {}

void TForm1::BackBtnClick(QObject*) {}

void TForm1::orggameBtnClick(QObject*) {}

void TForm1::FormKeyDown(QObject*, std::uint16_t&, platform::ShiftState) {}

}  // namespace Unit1
