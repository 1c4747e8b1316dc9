// Ctrl+P prints the board as it stands through the desktop's print dialog: in entry
// mode the puzzle, in play mode the givens and, as the person chooses in the dialog,
// the player's cells; Ctrl+Shift+P opens the dialog with the player's cells chosen.
#pragma once

namespace Unit1 {

// Opens the print dialog with the player's cells chosen or not (the person may change
// that in play mode). A failed print says why in the message line, and leaves no PDF
// file cut short; a cancel changes nothing.
class TForm1;

void printCommand(TForm1& form, bool playersCellsChosen);

}  // namespace Unit1
