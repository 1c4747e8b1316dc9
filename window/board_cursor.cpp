// The keyboard cursor's half of the board view: the cell that the cursor keys move
// over and that the digit and Delete keys act on, drawn as a blue frame inside it.
// The cursor's position is the window's, not the game's: no operation of the game
// reads it, and it survives every one of them. Each move is told to assistive
// technology as the board's focused cell (spoken_news.h).
#include <algorithm>

#include "board_view.h"
#include "form1.h"
#include "game/board_speech.h"
#include "puzzle/binp_unit.h"

namespace Unit1 {

// Works on the coordinates and packs them again; the clamps to 1 and size make an edge move return
// from itself, which placeCursor then ignores.
std::uint8_t cursorTarget(std::uint8_t from, CursorMove move, int size)
{
    int x = binp_unit::packedColumn(from);
    int y = binp_unit::packedRow(from);
    switch (move) {
    case CursorMove::left:
        x = std::max(x - 1, 1);
        break;
    case CursorMove::right:
        x = std::min(x + 1, size);
        break;
    case CursorMove::up:
        y = std::max(y - 1, 1);
        break;
    case CursorMove::down:
        y = std::min(y + 1, size);
        break;
    case CursorMove::rowStart:
        x = 1;
        break;
    case CursorMove::rowEnd:
        x = size;
        break;
    }
    return binp_unit::packPosition(x, y);
}

std::string BoardView::cursorCellSpeech() const
{
    return game::cellSpeechAt(shownboard, shownHead(), binp_unit::packedColumn(cursorcell),
                              binp_unit::packedRow(cursorcell));
}

void BoardView::placeCursor(std::uint8_t to)
{
    const std::uint8_t from = cursorcell;
    if (to == from) {
        return;
    }
    enteredRow_ = from == 0 || binp_unit::packedRow(from) != binp_unit::packedRow(to);
    enteredColumn_ = from == 0 || binp_unit::packedColumn(from) != binp_unit::packedColumn(to);
    cursorcell = to;
    if (from != 0) {
        drawCursorFrame(binp_unit::packedColumn(from), binp_unit::packedRow(from), false);
    }
    drawCursorFrame(binp_unit::packedColumn(to), binp_unit::packedRow(to), true);
    news.cursorMoved();
}

void BoardView::moveCursor(CursorMove move)
{
    if (cursorcell == 0) {
        placeCursor(shownHead() != 0 ? shownHead() : binp_unit::packPosition(1, 1));
    } else {
        placeCursor(cursorTarget(cursorcell, move, shownsize));
    }
}

void BoardView::cursorToPress(int x, int y)
{
    if (cursorcell != 0 && x >= 1 && x <= shownsize && y >= 1 && y <= shownsize) {
        placeCursor(binp_unit::packPosition(x, y));
    }
}

void BoardView::cursorToTopLeft()
{
    if (cursorcell != 0) {
        // The old cell may lie outside the new board; the whole board is painted anew.
        cursorcell = 0;
        placeCursor(binp_unit::packPosition(1, 1));
    }
}

int BoardView::cursorCellIndex() const
{
    return (binp_unit::packedRow(cursorcell) - 1) * shownsize + binp_unit::packedColumn(cursorcell) - 1;
}

std::string BoardView::cursorLinesSpeech() const
{
    std::string speech;
    if (enteredRow_) {
        speech = game::lineSpeechAt(shownboard, shownsize, binp_unit::orRow, binp_unit::packedRow(cursorcell));
    }
    if (enteredColumn_) {
        speech += (speech.empty() ? "" : ". ") +
                  game::lineSpeechAt(shownboard, shownsize, binp_unit::orColumn, binp_unit::packedColumn(cursorcell));
    }
    return speech;
}

}  // namespace Unit1
