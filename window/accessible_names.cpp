#include "accessible_names.h"

#include <QString>
#include <optional>
#include <string>

#include "board_cursor.h"
#include "board_view.h"
#include "form1.h"
#include "game/board_speech.h"
#include "help_pages.h"
#include "puzzle/binp_unit.h"
#include "unit1.h"

namespace Unit1 {

void nameUncaptionedControls(TForm1& form, platform::Picture& logo)
{
    form.hintBtn->setAccessibleRole(QAccessible::Button);
    form.hintBtn->setAccessibleName("hint");
    logo.setAccessibleRole(QAccessible::Link);
    logo.setAccessibleName(QString::fromStdString(logoDestination()));
    form.sizebox->setAccessibleName("game size");
    form.levelbox->setAccessibleName("level");
    // Captioned, but by a sign or a short word that says less than the command.
    form.forwardBtn->setAccessibleName("forward");
    form.tomarkBtn->setAccessibleName("back to the mark");
    form.countsBtn->setAccessibleName("line counts");
}

void describeBoardCells(TForm1& form)
{
    platform::CellTable& cells = form.gamebox->cells;
    cells.size = [] { return int{shownsize}; };
    cells.name = [](int row, int column) { return game::cellSpeechAt(shownboard, shownHead(), column + 1, row + 1); };
    cells.focused = []() -> std::optional<int> {
        return cursorcell != 0 ? std::optional(cursorCellIndex()) : std::nullopt;
    };
    cells.description = [focused = cells.focused](int row, int column) {
        return focused() == row * shownsize + column ? cursorLinesSpeech() : std::string();
    };
}

void nameBoard()
{
    const std::string size = std::to_string(shownsize);
    Form1->gamebox->setAccessibleName(QString::fromStdString("board, " + size + " by " + size));
}

}  // namespace Unit1
