// Entry mode, and the press on the board that both modes share.
//
// Every press first empties the message line and takes the puzzle's name out of the
// caption; then the pixel names a cell. A press on the closing grid line names column
// or row gamesize + 1, outside the puzzle, and changes nothing more. In entry mode the
// board holds only empty and given cells: a press moves a cell along empty -> 0 -> 1
// -> empty and the whole board is checked at once.
#include <string>

#include "board_view.h"
#include "check_report.h"
#include "form1.h"
#include "play_mode.h"
#include "puzzle/binp_unit.h"

namespace Unit1 {

namespace {

const std::string plainCaption = "Tavrel: ";

// True when the press changed the cell.
bool stepGiven(binp_unit::TCell& cell)
{
    switch (cell.kind) {
    case binp_unit::ckEmpty:
        cell = {binp_unit::ckGiven, 0, 0, 0};
        return true;
    case binp_unit::ckGiven:
        if (cell.digit == 0) {
            cell.digit = 1;
        } else {
            cell = {};
        }
        return true;
    default:
        return false;
    }
}

void entryPress(int x, int y)
{
    if (!stepGiven(binp_unit::board[x][y])) {
        return;
    }
    drawCell(x, y);
    binp_unit::updateLineMasks(x, y);
    checkAfterChange();
}

}  // namespace

void TForm1::gameboxMouseDown(QObject*, platform::MouseButton, platform::ShiftState, int X, int Y)
{
    showMessage("");
    setCaption(plainCaption);
    const int x = X / cellPitch + 1;
    const int y = Y / cellPitch + 1;
    if (x > binp_unit::gamesize || y > binp_unit::gamesize) {
        return;
    }
    if (mode == 0) {
        entryPress(x, y);
    } else if (mode == 1) {
        playPress(x, y);
    }
}

void TForm1::clearBtnClick(QObject*)
{
    setCaption(plainCaption);
    if (mode != 0) {
        return;
    }
    binp_unit::clearBoard();
    drawAllCells();
    showMessage("");
}

}  // namespace Unit1
