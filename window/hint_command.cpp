// The hint command: the hint picture, Enter and Space ask for a hint, Esc ends one.
//
// Every request starts the search afresh from row 1; nothing is kept between requests
// but the cells on the board. The search stops at the first line, in the order rows
// 1..N then columns 1..N, that either cannot be completed or has a deduction. A line
// that no valid line agrees with is reported rather than filled, since filling its
// open cells with anything can only break a rule. Placed cells meet the rule check at
// the next request or after the user's next change, not here.
#include "hint_command.h"

#include <cstdint>
#include <string>

#include "board_view.h"
#include "check_report.h"
#include "form1.h"
#include "puzzle/binp_unit.h"

namespace Unit1 {

namespace {

const std::string nextHintText = " <SPACE> for next hint, <ECS> to cancel hint";

// "row 3", "column 12"
std::string lineName(char orientation, int line)
{
    return (orientation == 'H' ? "row " : "column ") + std::to_string(line);
}

// The cell becomes a highlighted hint cell on top of the move chain, drawn with the ring.
void placeHintCell(int x, int y, std::uint8_t digit)
{
    binp_unit::TCell& cell = binp_unit::board[x][y];
    const std::uint8_t position = binp_unit::packPosition(x, y);
    cell = {binp_unit::ckHint, digit, lastmove, 1};
    lastmove = position;
    binp_unit::updateLineMasks(x, y);
    setRing(lastmove);
}

// The deduced cells of one line, left to right in a row and top to bottom in a column.
void applyDeduction(char orientation, int line, const binp_unit::TDeduction& result)
{
    for (int i = 0; i < binp_unit::gamesize; ++i) {
        if ((result.mask >> i & 1) == 0) {
            continue;
        }
        const auto digit = static_cast<std::uint8_t>(result.values >> i & 1);
        if (orientation == 'H') {
            placeHintCell(i + 1, line, digit);
        } else {
            placeHintCell(line, i + 1, digit);
        }
    }
}

// Takes the highlight off every cell that `picks` chooses and draws the cell again, which
// also wipes a ring on it: drawCell draws none.
void unhighlight(bool (*picks)(const binp_unit::TCell&))
{
    for (int y = 1; y <= binp_unit::gamesize; ++y) {
        for (int x = 1; x <= binp_unit::gamesize; ++x) {
            binp_unit::TCell& cell = binp_unit::board[x][y];
            if (picks(cell)) {
                cell.highlight = 0;
                drawCell(x, y);
            }
        }
    }
}

void clearHighlights()
{
    unhighlight([](const binp_unit::TCell& cell) { return cell.highlight != 0; });
}

// True when the request is answered: a hint placed, or a line reported as impossible.
bool lineHintSearch()
{
    clearHighlights();
    binp_unit::TDeduction result;
    for (const char orientation : {'H', 'V'}) {
        for (int line = 1; line <= binp_unit::gamesize; ++line) {
            if (!binp_unit::lineDeduction(orientation, line, result)) {
                showMessage("error in " + lineName(orientation, line) + ": no valid completion");
                return true;
            }
            if (result.mask != 0) {
                applyDeduction(orientation, line, result);
                showMessage("Hint found in " + lineName(orientation, line) + nextHintText);
                return true;
            }
        }
    }
    return false;
}

// The cells go to the line with the two open cells; the message names the complete
// line first.
bool twinHintSearch()
{
    binp_unit::TDeduction result;
    for (const char orientation : {'H', 'V'}) {
        binp_unit::twinDeduction(orientation, result);
        if (result.line1 != 0) {
            applyDeduction(orientation, result.line2, result);
            showMessage(std::string("Hint found comparing ") + (orientation == 'H' ? "rows " : "columns ") +
                         std::to_string(result.line1) + ", " + std::to_string(result.line2) + nextHintText);
            return true;
        }
    }
    return false;
}

}  // namespace

void hintCommand()
{
    binp_unit::TCheckResult broken;
    if (!binp_unit::boardCheck(broken)) {
        showCheckError(broken);
        return;
    }
    if (binp_unit::isComplete()) {
        showSolved();
        return;
    }
    if (mode != 1) {
        return;
    }
    if (lineHintSearch() || twinHintSearch()) {
        return;
    }
    showMessage("No hints.");
}

void cancelHint()
{
    unhighlight([](const binp_unit::TCell& cell) { return cell.kind == binp_unit::ckHint; });
    dropLastMove();
}

void TForm1::hintBtnClick(QObject*)
{
    hintCommand();
}

}  // namespace Unit1
