// The names that assistive technology gives the controls that show no text of their
// own. Captioned controls are named by their captions (platform/accessibility.h).
#pragma once

#include <string>

namespace platform {
class Picture;
}

namespace Unit1 {

class TForm1;

// The hint picture becomes the button "hint", the logo a link named after what it
// opens, the size list "game size" and the level list "level", and "forward", "to
// mark" and "counts" say their commands in full; the board is named by nameBoard.
void nameUncaptionedControls(TForm1& form, platform::Picture& logo);

// The board a table of shownsize x shownsize cells, each named as game::cellSpeechAt
// says of the cells shown, the keyboard cursor's cell the focused one and described
// by what was said after it (spoken_news.h). Runs as soon
// as the board exists, before assistive technology can first ask for it.
void describeBoardCells(TForm1& form);

// "board, N by N" for the size shown, and the board so named.
std::string boardName(const TForm1& form);
void nameBoard(TForm1& form);

}  // namespace Unit1
