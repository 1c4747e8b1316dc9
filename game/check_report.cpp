// The reporting half of the rule check: boardCheck and isComplete decide, the texts
// here say what they decided.
#include "check_report.h"

#include <array>

#include "puzzle/board.h"

namespace game {

namespace {

// Indexed by the codes 0 to 3 of TCheckResult.
constexpr std::array<const char*, 4> ruleTexts{"000 detected", "111 detected", "too many zeros",
                                               "too many ones"};

// Looks only at cells within the current size, and at their kind alone.
int hintCellCount(const binp_unit::TBoard& b)
{
    int count = 0;
    for (int y = 1; y <= b.gamesize; ++y) {
        for (int x = 1; x <= b.gamesize; ++x) {
            count += b.board[x][y].kind == binp_unit::ckHint ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

std::string checkErrorText(binp_unit::TCheckResult result)
{
    const bool row = result.orientation == binp_unit::orRow;
    // Handled before the table lookup, because ruleTexts has entries for codes 0 to 3 only and
    // this code names two lines. For the others, code 3 on column 5 gives "error in column 5: too
    // many ones".
    if (result.code == binp_unit::ccDuplicateLines) {
        return std::string("error: ") + (row ? "duplicate rows " : "duplicate columns ") +
               std::to_string(result.line) + " , " + std::to_string(result.line2);
    }
    return std::string(row ? "error in row " : "error in column ") + std::to_string(result.line) + ": " +
           ruleTexts.at(result.code);
}

std::optional<std::string> puzzleCheckText(const binp_unit::Grid& puzzle)
{
    binp_unit::TCheckResult broken;
    // The record is read only after a false return, when the check has filled it with the broken
    // rule.
    if (binp_unit::gridCheck(puzzle, broken)) {
        return std::nullopt;
    }
    return checkErrorText(broken);
}

std::string solvedText(int hintCount)
{
    // The count stands as a numeral after a fixed label, so 1 needs no singular form: "Hints: 1".
    return "Game Solved. " + (hintCount == 0 ? std::string("Congratulations!") : "Hints: " + std::to_string(hintCount));
}

void showCheckError(TChanges& changes, binp_unit::TCheckResult result)
{
    changes.message = checkErrorText(result);
}

void showSolved(const binp_unit::TBoard& b, TChanges& changes)
{
    // Says the board is solved without testing it; the caller must have established that first, as
    // checkAfterChange does.
    changes.message = solvedText(hintCellCount(b));
}

void checkAfterChange(const binp_unit::TBoard& b, TChanges& changes)
{
    binp_unit::TCheckResult broken;
    // The rules are tested before completeness, so a full board that breaks one gets the error and
    // not the solved text. A board that breaks none but still has empty cells passes both
    // branches, and the message stays untouched.
    if (!binp_unit::boardCheck(b, broken)) {
        showCheckError(changes, broken);
    } else if (binp_unit::isComplete(b)) {
        showSolved(b, changes);
    }
}

}  // namespace game
