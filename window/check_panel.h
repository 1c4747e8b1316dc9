// The check panel below "org": two labels that show the texts the game decides
// (game/check_panel.h).
#pragma once

#include "game/check_panel.h"

namespace Unit1 {

class TForm1;

// Creates the panel's two labels on form, as checklabel and levellabel.
void createCheckPanel(TForm1& form);

void showCheckPanel(TForm1& form, const game::TCheckPanelText& text);

}  // namespace Unit1
