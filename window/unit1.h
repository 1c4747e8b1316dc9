// The window module: the main window Form1 while it exists. What the board shows is the
// view's (TForm1::view, board_view.h); the game is the form's (TForm1::game, form1.h),
// reached only through game_operation.h.
#pragma once

namespace Unit1 {

class TForm1;

extern TForm1* Form1;  // the main window while it exists

}  // namespace Unit1
