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

constexpr char nextHintText[] = " <SPACE> for next hint, <ECS> to cancel hint";

// "row 3", "column 12"
std::string lineName(binp_unit::TOrientation orientation, int line)
{
    return (orientation == binp_unit::orRow ? "row " : "column ") + std::to_string(line);
}

// Takes the highlight off every cell that picks chooses.
void unhighlight(Game& g, bool (*picks)(const binp_unit::TCell&))
{
    for (int y = 1; y <= g.gamesize; ++y) {
        for (int x = 1; x <= g.gamesize; ++x) {
            binp_unit::TCell& cell = g.board[x][y];
            if (picks(cell)) {
                cell.highlight = 0;
            }
        }
    }
}

// The line, other than the hint's own, whose rule the broken record names.
std::string otherLineName(const binp_unit::TCheckResult& broken, binp_unit::TOrientation orientation, int line, int twin)
{
    if (broken.orientation != orientation || broken.line != line) {
        return lineName(broken.orientation, broken.line);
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
std::optional<std::string> hintConflict(const Game& g, binp_unit::TOrientation orientation, int line,
                                        const binp_unit::TDeduction& result)
{
    // The trial runs on copies of the line words: the board stays as it is.
    binp_unit::TLines rows = g.rows;
    binp_unit::TLines columns = g.columns;
    for (int i = 0; i < g.gamesize; ++i) {
        if ((result.mask >> i & 1) == 0) {
            continue;
        }
        const int x = orientation == binp_unit::orRow ? i + 1 : line;
        const int y = orientation == binp_unit::orRow ? line : i + 1;
        const auto digit = static_cast<std::uint16_t>(result.values >> i & 1);
        for (auto [words, bit] : {std::pair{&rows[y], x - 1}, std::pair{&columns[x], y - 1}}) {
            words->known = static_cast<std::uint16_t>(words->known | 1u << bit);
            words->value = static_cast<std::uint16_t>((words->value & ~(1u << bit)) | digit << bit);
        }
    }
    binp_unit::TCheckResult broken;
    if (binp_unit::linesCheck(rows, columns, g.gamesize, broken)) {
        return std::nullopt;
    }
    return disagreementText(lineName(orientation, line), otherLineName(broken, orientation, line, result.line1));
}

// Places the hint, or reports the lines that disagree and places nothing.
void placeOrReport(Game& g, TChanges& changes, binp_unit::TOrientation orientation, int line, const binp_unit::TDeduction& result,
                   const std::string& found)
{
    if (const std::optional<std::string> conflict = hintConflict(g, orientation, line, result)) {
        changes.message = *conflict;
        return;
    }
    applyDeduction(g, orientation, line, result);
    changes.message = found;
}

}  // namespace

std::string disagreementText(const std::string& line, const std::string& other)
{
    return "error: " + line + " and " + other + " disagree";
}

TChanges hintCommand(Game& g)
{
    TChanges changes;
    binp_unit::TCheckResult broken;
    if (!binp_unit::boardCheck(g, broken)) {
        showCheckError(changes, broken);
        return changes;
    }
    if (binp_unit::isComplete(g)) {
        showSolved(g, changes);
        return changes;
    }
    if (g.mode != mdPlay) {
        return changes;
    }
    if (!lineHintSearch(g, changes) && !twinHintSearch(g, changes)) {
        changes.message = "No hints.";
    }
    return changes;
}

TChanges hintKey(Game& g)
{
    return g.mode == mdPlay ? hintCommand(g) : TChanges{};
}

THint findLineHint(const Game& g)
{
    THint hint;
    for (const binp_unit::TOrientation orientation : {binp_unit::orRow, binp_unit::orColumn}) {
        for (int line = 1; line <= g.gamesize; ++line) {
            const bool completes = binp_unit::lineDeduction(g, orientation, line, hint.result);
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

THint findTwinHint(const Game& g)
{
    THint hint;
    for (const binp_unit::TOrientation orientation : {binp_unit::orRow, binp_unit::orColumn}) {
        binp_unit::twinDeduction(g, orientation, hint.result);
        if (hint.result.line1 != 0) {
            hint.found = THint::TFound::deduction;
            hint.orientation = orientation;
            hint.line = hint.result.line2;
            return hint;
        }
    }
    return hint;
}

bool lineHintSearch(Game& g, TChanges& changes)
{
    clearHighlights(g);
    const THint hint = findLineHint(g);
    switch (hint.found) {
    case THint::TFound::noCompletion:
        changes.message = "error in " + lineName(hint.orientation, hint.line) + ": no valid completion";
        return true;
    case THint::TFound::deduction:
        placeOrReport(g, changes, hint.orientation, hint.line, hint.result,
                      "Hint found in " + lineName(hint.orientation, hint.line) + nextHintText);
        return true;
    case THint::TFound::nothing:
        break;
    }
    return false;
}

bool twinHintSearch(Game& g, TChanges& changes)
{
    const THint hint = findTwinHint(g);
    if (hint.found != THint::TFound::deduction) {
        return false;
    }
    placeOrReport(g, changes, hint.orientation, hint.line, hint.result,
                  std::string("Hint found comparing ") + (hint.orientation == binp_unit::orRow ? "rows " : "columns ") +
                      std::to_string(hint.result.line1) + ", " + std::to_string(hint.result.line2) + nextHintText);
    return true;
}

void applyDeduction(Game& g, binp_unit::TOrientation orientation, int line, const binp_unit::TDeduction& result)
{
    for (int i = 0; i < g.gamesize; ++i) {
        if ((result.mask >> i & 1) == 0) {
            continue;
        }
        const auto digit = static_cast<std::uint8_t>(result.values >> i & 1);
        if (orientation == binp_unit::orRow) {
            placeHintCell(g, i + 1, line, digit);
        } else {
            placeHintCell(g, line, i + 1, digit);
        }
    }
}

void placeHintCell(Game& g, int x, int y, std::uint8_t digit)
{
    binp_unit::TCell& cell = g.board[x][y];
    const std::uint8_t position = binp_unit::packPosition(x, y);
    cell = {binp_unit::ckHint, digit, g.lastmove, 1};
    g.lastmove = position;
    binp_unit::updateLineMasks(g, x, y);
}

void clearHighlights(Game& g)
{
    unhighlight(g, [](const binp_unit::TCell& cell) { return cell.highlight != 0; });
}

TChanges cancelHint(Game& g)
{
    TChanges changes;
    unhighlight(g, [](const binp_unit::TCell& cell) { return cell.kind == binp_unit::ckHint; });
    return changes += dropLastMove(g);
}

}  // namespace game
