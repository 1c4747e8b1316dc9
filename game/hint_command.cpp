// The hint command: the order of the two searches, the placing of a hint, the texts.
// Placed cells meet the rule check at the next request or after the user's next
// change, not here.
#include "hint_command.h"

#include <string>

#include "check_report.h"
#include "play_mode.h"
#include "puzzle/binp_unit.h"

namespace game {

namespace {

const std::string nextHintText = " <SPACE> for next hint, <ECS> to cancel hint";

// "row 3", "column 12"
std::string lineName(char orientation, int line)
{
    return (orientation == 'H' ? "row " : "column ") + std::to_string(line);
}

// Takes the highlight off every cell that picks chooses and draws the cell again.
void unhighlight(TChanges& changes, bool (*picks)(const binp_unit::TCell&))
{
    for (int y = 1; y <= binp_unit::gamesize; ++y) {
        for (int x = 1; x <= binp_unit::gamesize; ++x) {
            binp_unit::TCell& cell = binp_unit::board[x][y];
            if (picks(cell)) {
                cell.highlight = 0;
                drawCell(changes, x, y);
            }
        }
    }
}

}  // namespace

TChanges hintCommand()
{
    TChanges changes;
    binp_unit::TCheckResult broken;
    if (!binp_unit::boardCheck(broken)) {
        showCheckError(changes, broken);
        return changes;
    }
    if (binp_unit::isComplete()) {
        showSolved(changes);
        return changes;
    }
    if (mode != mdPlay) {
        return changes;
    }
    if (!lineHintSearch(changes) && !twinHintSearch(changes)) {
        changes.message = "No hints.";
    }
    return changes;
}

TChanges hintKey()
{
    return mode == mdPlay ? hintCommand() : TChanges{};
}

THint findLineHint()
{
    THint hint;
    for (const char orientation : {'H', 'V'}) {
        for (int line = 1; line <= binp_unit::gamesize; ++line) {
            const bool completes = binp_unit::lineDeduction(orientation, line, hint.result);
            if (!completes || hint.result.mask != 0) {
                hint.found = completes ? THint::TFound::deduction : THint::TFound::noCompletion;
                hint.orientation = orientation;
                hint.line = line;
                return hint;
            }
        }
    }
    return hint;
}

THint findTwinHint()
{
    THint hint;
    for (const char orientation : {'H', 'V'}) {
        binp_unit::twinDeduction(orientation, hint.result);
        if (hint.result.line1 != 0) {
            hint.found = THint::TFound::deduction;
            hint.orientation = orientation;
            hint.line = hint.result.line2;
            return hint;
        }
    }
    return hint;
}

bool lineHintSearch(TChanges& changes)
{
    clearHighlights(changes);
    const THint hint = findLineHint();
    switch (hint.found) {
    case THint::TFound::noCompletion:
        changes.message = "error in " + lineName(hint.orientation, hint.line) + ": no valid completion";
        return true;
    case THint::TFound::deduction:
        applyDeduction(changes, hint.orientation, hint.line, hint.result);
        changes.message = "Hint found in " + lineName(hint.orientation, hint.line) + nextHintText;
        return true;
    case THint::TFound::nothing:
        break;
    }
    return false;
}

bool twinHintSearch(TChanges& changes)
{
    const THint hint = findTwinHint();
    if (hint.found != THint::TFound::deduction) {
        return false;
    }
    applyDeduction(changes, hint.orientation, hint.line, hint.result);
    changes.message = std::string("Hint found comparing ") + (hint.orientation == 'H' ? "rows " : "columns ") +
                      std::to_string(hint.result.line1) + ", " + std::to_string(hint.result.line2) + nextHintText;
    return true;
}

void applyDeduction(TChanges& changes, char orientation, int line, const binp_unit::TDeduction& result)
{
    for (int i = 0; i < binp_unit::gamesize; ++i) {
        if ((result.mask >> i & 1) == 0) {
            continue;
        }
        const auto digit = static_cast<std::uint8_t>(result.values >> i & 1);
        if (orientation == 'H') {
            placeHintCell(changes, i + 1, line, digit);
        } else {
            placeHintCell(changes, line, i + 1, digit);
        }
    }
}

void placeHintCell(TChanges& changes, int x, int y, std::uint8_t digit)
{
    binp_unit::TCell& cell = binp_unit::board[x][y];
    const std::uint8_t position = binp_unit::packPosition(x, y);
    cell = {binp_unit::ckHint, digit, lastmove, 1};
    lastmove = position;
    binp_unit::updateLineMasks(x, y);
    // Drawn now, since the next cell of the hint takes the ring on.
    drawCell(changes, x, y);
    changes.ring = lastmove;
}

void clearHighlights(TChanges& changes)
{
    unhighlight(changes, [](const binp_unit::TCell& cell) { return cell.highlight != 0; });
}

TChanges cancelHint()
{
    TChanges changes;
    unhighlight(changes, [](const binp_unit::TCell& cell) { return cell.kind == binp_unit::ckHint; });
    return changes += dropLastMove();
}

}  // namespace game
