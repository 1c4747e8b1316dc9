// "random" and the level list below "org": a new puzzle of the current size and the
// chosen level, put on the board in entry mode as if a person had pressed it in.
#pragma once

namespace Unit1 {

class TForm1;

// Creates levelbox on form under randomBtn, "medium" chosen, and binds its click.
void createLevelList(TForm1& form);

}  // namespace Unit1
