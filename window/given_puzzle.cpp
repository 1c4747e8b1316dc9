/*
 * Replaces the shared board's contents with a puzzle's givens in a fixed order: size, clearing,
 * cells, masks, then drawing and the rule check.
 */
#include "given_puzzle.h"

#include <cstdint>

#include "board_view.h"
#include "check_report.h"
#include "form1.h"
#include "main_window.h"
#include "puzzle/binp_unit.h"

namespace Unit1 {

void replaceGivens(const binp_unit::Grid& puzzle)
{
    binp_unit::gamesize = narrow<std::uint8_t>(puzzle.size);
    applySize();
    binp_unit::clearBoard();
    for (int y = 1; y <= puzzle.size; ++y) {
        for (int x = 1; x <= puzzle.size; ++x) {
            const int digit = binp_unit::cellDigit(puzzle, x, y);
            // A negative digit means an empty cell, which stays as clearBoard left it.
            if (digit >= 0) {
                binp_unit::board[x][y] = {binp_unit::ckGiven, narrow<std::uint8_t>(digit), 0, 0};
            }
        }
    }
    // The loop wrote the cells directly, so the masks are rebuilt before checkAfterChange.
    binp_unit::rebuildMasksFromGivens();
    drawAllCells();
    Form1->setCaption("Tavrel: ");
    showMessage("");
    checkAfterChange();
}

}  // namespace Unit1
