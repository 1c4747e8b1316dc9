// The coach. The mistake check runs first, since a step on a board that no solution
// agrees with would prove nothing; the step comes from the ladder, told the solution
// when the givens have only one, so that rung 9 can always answer.
#include "coach.h"

#include <string>
#include <vector>

#include "check_report.h"
#include "coach_texts.h"
#include "guesses.h"
#include "hint_command.h"
#include "puzzle/binp_unit.h"
#include "puzzle/grid.h"

namespace game {

namespace {

using TKind = TAdvice::TKind;
using TFinding = TMistake::TFinding;

// The second press is "right after" while the board and chain stand as the offer left them.
bool boardStandsAsOffered(const Game& g)
{
    return g.coachOffer.offered && g.coachOffer.head == g.lastmove && g.coachOffer.board == g.board;
}

void offerMend(Game& g)
{
    g.coachOffer = {true, g.board, g.lastmove};
}

bool wrongCell(const binp_unit::TCell& cell, const binp_unit::Grid& solution, int x, int y)
{
    const bool player = cell.kind == binp_unit::ckUser || cell.kind == binp_unit::ckHint;
    return player && cell.digit != binp_unit::cellDigit(solution, x, y);
}

// Every user and hint cell that disagrees with solution emptied; the chain keeps its
// other cells in their order, each linked to the one kept beneath it.
TChanges takeWrongCellsAway(Game& g, const binp_unit::Grid& solution)
{
    TChanges changes;
    std::uint8_t kept = 0;
    for (const TChainMove& move : chainOfBoard(g)) {
        binp_unit::TCell& cell = g.board[move.x][move.y];
        if (!wrongCell(cell, solution, move.x, move.y)) {
            cell.link = kept;
            kept = binp_unit::packPosition(move.x, move.y);
        }
    }
    g.lastmove = kept;
    keepMarksOnChain(g);
    int taken = 0;
    for (int y = 1; y <= g.gamesize; ++y) {
        for (int x = 1; x <= g.gamesize; ++x) {
            if (wrongCell(g.board[x][y], solution, x, y)) {
                binp_unit::clearCell(g, x, y);
                ++taken;
            }
        }
    }
    changes.message = wrongCellsTakenText(taken);
    return changes;
}

TChanges showAdvice(Game& g, const TAdvice& advice)
{
    TChanges changes;
    switch (advice.kind) {
    case TKind::brokenRule:
        showCheckError(changes, advice.broken);
        break;
    case TKind::solved:
        showSolved(g, changes);
        break;
    case TKind::mistake:
        if (advice.mistake.finding == TFinding::noSolution) {
            changes.message = noSolutionText;
            break;
        }
        changes.message = mistakeAfterMarkText(g, advice.mistake).value_or(mistakeMessage(advice.mistake));
        if (advice.mistake.x != 0) {
            changes.marks.push_back(binp_unit::packPosition(advice.mistake.x, advice.mistake.y));
        }
        if (advice.mistake.finding == TFinding::beforeChain && advice.mistake.x != 0) {
            offerMend(g);
        }
        break;
    case TKind::step: {
        const binp_unit::LadderStep& step = *advice.step;
        clearHighlights(g);
        placeHintCell(g, step.cell.x, step.cell.y, static_cast<std::uint8_t>(step.digit));
        changes.message = stepMessage(step);
        changes.marks = stepMarks(step, g.gamesize);
        // The step that fills the last cell solves the game, and says so as a move does.
        TChanges solved;
        checkAfterChange(g, solved);
        if (solved.message) {
            changes.message = *changes.message + ". " + *solved.message;
        }
        break;
    }
    case TKind::noStep:
        changes.message = noStepText;
        break;
    case TKind::undecided:
        changes.message = undecidedText;
        break;
    }
    return changes;
}

}  // namespace

TAdvice adviceOnBoard(const Game& g, std::uint64_t workBudget)
{
    TAdvice advice;
    if (!binp_unit::boardCheck(g, advice.broken)) {
        advice.kind = TKind::brokenRule;
        return advice;
    }
    if (binp_unit::isComplete(g)) {
        advice.kind = TKind::solved;
        return advice;
    }
    const binp_unit::SolutionCount givens = givensSolutions(binp_unit::givensOfBoard(g), workBudget);
    const binp_unit::Grid filled = binp_unit::filledCellsOfBoard(g);
    const std::vector<TChainMove> chain = chainOfBoard(g);
    advice.mistake = findMistake(givens, filled, chain, workBudget);
    if (advice.mistake.finding == TFinding::undecided) {
        advice.kind = TKind::undecided;
        return advice;
    }
    if (advice.mistake.finding != TFinding::onTrack) {
        advice.kind = TKind::mistake;
        return advice;
    }
    advice.step = binp_unit::nextStep(filled, givens.count == 1 ? std::optional(givens.solution) : std::nullopt);
    advice.kind = advice.step ? TKind::step : TKind::noStep;
    return advice;
}

TChanges coachCommand(Game& g)
{
    return coachWithBudget(g, mistakeCheckWorkBudget);
}

TChanges coachWithBudget(Game& g, std::uint64_t workBudget)
{
    if (g.mode != mdPlay) {
        TChanges changes;
        changes.message = entryModeCoachText;
        return changes;
    }
    const bool mendOffered = boardStandsAsOffered(g);
    g.coachOffer = {};
    if (mendOffered) {
        return takeWrongCellsAway(g, givensSolutions(binp_unit::givensOfBoard(g), workBudget).solution);
    }
    return showAdvice(g, adviceOnBoard(g, workBudget));
}

}  // namespace game
