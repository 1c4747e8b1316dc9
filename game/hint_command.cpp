// The hint command: the order of the two searches, the placing of a hint, the texts.
// A hint is tried on the line words before it is placed: on a board that breaks no
// rule, cells that every completion of one line agrees on can still break a rule in
// a crossing line, when a wrong cell elsewhere has left the board without a solution.
#include "hint_command.h"

#include <optional>
#include <string>
#include <utility>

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

// Restores the line words on leaving, so that a trial on them leaves the state as it was.
class TLineWordsKept {
public:
    TLineWordsKept() : rows_(binp_unit::rows), columns_(binp_unit::columns) {}
    ~TLineWordsKept()
    {
        binp_unit::rows = rows_;
        binp_unit::columns = columns_;
    }
    TLineWordsKept(const TLineWordsKept&) = delete;
    TLineWordsKept& operator=(const TLineWordsKept&) = delete;

private:
    binp_unit::TLines rows_;
    binp_unit::TLines columns_;
};

// The line, other than the hint's own, whose rule the broken record names.
std::string otherLineName(const binp_unit::TCheckResult& broken, char orientation, int line, int twin)
{
    const char brokenOrientation = broken.orientation == binp_unit::orRow ? 'H' : 'V';
    if (brokenOrientation != orientation || broken.line != line) {
        return lineName(brokenOrientation, broken.line);
    }
    if (broken.code == binp_unit::ccDuplicateLines) {
        return lineName(orientation, broken.line2);
    }
    // The twin's own cells broke a rule in its line: it disagrees with the complete line.
    return lineName(orientation, twin);
}

// The text naming the two lines that disagree when the hint's cells, placed on the
// board, would break a rule; nothing when they would break none. The board breaks no
// rule before, so whatever breaks comes of the hint.
std::optional<std::string> hintConflict(char orientation, int line, const binp_unit::TDeduction& result)
{
    binp_unit::TCheckResult broken;
    {
        const TLineWordsKept kept;
        for (int i = 0; i < binp_unit::gamesize; ++i) {
            if ((result.mask >> i & 1) == 0) {
                continue;
            }
            const int x = orientation == 'H' ? i + 1 : line;
            const int y = orientation == 'H' ? line : i + 1;
            const auto digit = static_cast<std::uint16_t>(result.values >> i & 1);
            for (auto [words, bit] : {std::pair{&binp_unit::rows[y], x - 1}, std::pair{&binp_unit::columns[x], y - 1}}) {
                words->known = static_cast<std::uint16_t>(words->known | 1u << bit);
                words->value = static_cast<std::uint16_t>((words->value & ~(1u << bit)) | digit << bit);
            }
        }
        if (binp_unit::boardCheck(broken)) {
            return std::nullopt;
        }
    }
    return disagreementText(lineName(orientation, line), otherLineName(broken, orientation, line, result.line1));
}

// Places the hint, or reports the lines that disagree and places nothing.
void placeOrReport(TChanges& changes, char orientation, int line, const binp_unit::TDeduction& result,
                   const std::string& found)
{
    if (const std::optional<std::string> conflict = hintConflict(orientation, line, result)) {
        changes.message = *conflict;
        return;
    }
    applyDeduction(changes, orientation, line, result);
    changes.message = found;
}

}  // namespace

std::string disagreementText(const std::string& line, const std::string& other)
{
    return "error: " + line + " and " + other + " disagree";
}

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
        placeOrReport(changes, hint.orientation, hint.line, hint.result,
                      "Hint found in " + lineName(hint.orientation, hint.line) + nextHintText);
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
    placeOrReport(changes, hint.orientation, hint.line, hint.result,
                  std::string("Hint found comparing ") + (hint.orientation == 'H' ? "rows " : "columns ") +
                      std::to_string(hint.result.line1) + ", " + std::to_string(hint.result.line2) + nextHintText);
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
