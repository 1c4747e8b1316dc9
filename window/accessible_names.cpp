/*
 * Gives controls their accessible names and roles as fixed text, but the board's cells through
 * callbacks that read the view whenever asked. Cell answers therefore follow the shown board by
 * themselves, while the board's own name keeps its size until nameBoard runs again.
 */
#include "accessible_names.h"

#include <QString>
#include <optional>
#include <string>

#include "board_view.h"
#include "form1.h"
#include "game/board_speech.h"
#include "help_pages.h"
#include "puzzle/binp_unit.h"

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
    const BoardView& view = form.view;
    // The callbacks keep a reference to the view, so it must outlive them.
    cells.size = [&view] { return int{view.shownsize}; };
    // The table counts from 0 and the game from 1, column first: row 0, column 2 asks for cell (3,
    // 1).
    cells.name = [&view](int row, int column) {
        return game::cellSpeechAt(view.shownboard, view.shownHead(), column + 1, row + 1);
    };
    // Cell 0 means no cursor is shown, and cursorCellIndex needs one.
    cells.focused = [&view]() -> std::optional<int> {
        return view.cursorcell != 0 ? std::optional(view.cursorCellIndex()) : std::nullopt;
    };
    // With size 10, row 2, column 3 is index 23; without a cursor, nullopt equals no index, so the
    // description stays empty.
    cells.description = [&view, focused = cells.focused](int row, int column) {
        return focused() == row * view.shownsize + column ? view.news.cellDescription() : std::string();
    };
}

std::string boardName(const TForm1& form)
{
    const std::string size = std::to_string(form.view.shownsize);
    return "board, " + size + " by " + size;
}

void nameBoard(TForm1& form)
{
    form.gamebox->setAccessibleName(QString::fromStdString(boardName(form)));
}

}  // namespace Unit1
