// Puzzles as text through the clipboard: Ctrl+C copies the board, Ctrl+V in entry
// mode pastes a puzzle as the givens, from a picture when the clipboard holds one (the
// keys are bound in bindings.cpp).
#pragma once

namespace Unit1 {

class TForm1;

// Puts every filled cell on the clipboard as text, in either mode.
void copyBoard(const TForm1& form);

// Hands the clipboard's picture to readPictureGivens, or else its text to the game as
// the givens (game::pasteGivens).
void pasteGivens(TForm1& form);

}  // namespace Unit1
