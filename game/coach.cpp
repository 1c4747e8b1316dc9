// The coach. The mistake check runs first, since a step on a board that no solution
// agrees with would prove nothing; the step comes from the ladder, told the solution
// when the givens have only one, so that rung 9 can always answer.
#include "coach.h"

#include <string>
#include <vector>

#include "check_report.h"
#include "coach_texts.h"
#include "hint_command.h"
#include "puzzle/binp_unit.h"
#include "puzzle/grid.h"

namespace game {

namespace {

using TKind = TAdvice::TKind;
using TFinding = TMistake::TFinding;

// What the coach left when it named a mistake off the chain on a puzzle with one
// solution: the second press is "right after" while the board and chain stand so.
struct TOfferedMend {
    bool offered = false;
    decltype(binp_unit::board) board{};
    std::uint8_t head = 0;
};
TOfferedMend offeredMend;

bool boardStandsAsOffered()
{
    return offeredMend.offered && offeredMend.head == lastmove && offeredMend.board == binp_unit::board;
}

void offerMend()
{
    offeredMend = {true, binp_unit::board, lastmove};
}

bool wrongCell(const binp_unit::TCell& cell, const binp_unit::Grid& solution, int x, int y)
{
    const bool player = cell.kind == binp_unit::ckUser || cell.kind == binp_unit::ckHint;
    return player && cell.digit != binp_unit::cellDigit(solution, x, y);
}

// Every user and hint cell that disagrees with solution emptied; the chain keeps its
// other cells in their order, each linked to the one kept beneath it.
TChanges takeWrongCellsAway(const binp_unit::Grid& solution)
{
    TChanges changes;
    std::uint8_t kept = 0;
    for (const TChainMove& move : chainOfBoard()) {
        binp_unit::TCell& cell = binp_unit::board[move.x][move.y];
        if (!wrongCell(cell, solution, move.x, move.y)) {
            cell.link = kept;
            kept = binp_unit::packPosition(move.x, move.y);
        }
    }
    lastmove = kept;
    int taken = 0;
    for (int y = 1; y <= binp_unit::gamesize; ++y) {
        for (int x = 1; x <= binp_unit::gamesize; ++x) {
            if (wrongCell(binp_unit::board[x][y], solution, x, y)) {
                binp_unit::clearCell(x, y);
                drawCell(changes, x, y);
                ++taken;
            }
        }
    }
    changes.ring = lastmove;
    changes.message = wrongCellsTakenText(taken);
    return changes;
}

TChanges showAdvice(const TAdvice& advice)
{
    TChanges changes;
    switch (advice.kind) {
    case TKind::brokenRule:
        showCheckError(changes, advice.broken);
        break;
    case TKind::solved:
        showSolved(changes);
        break;
    case TKind::mistake:
        if (advice.mistake.finding == TFinding::noSolution) {
            changes.message = noSolutionText;
            break;
        }
        changes.message = mistakeMessage(advice.mistake);
        if (advice.mistake.x != 0) {
            changes.marks.push_back(binp_unit::packPosition(advice.mistake.x, advice.mistake.y));
        }
        if (advice.mistake.finding == TFinding::beforeChain && advice.mistake.x != 0) {
            offerMend();
        }
        break;
    case TKind::step: {
        const binp_unit::LadderStep& step = *advice.step;
        clearHighlights(changes);
        placeHintCell(changes, step.cell.x, step.cell.y, static_cast<std::uint8_t>(step.digit));
        changes.message = stepMessage(step);
        changes.marks = stepMarks(step, binp_unit::gamesize);
        break;
    }
    case TKind::noStep:
        changes.message = noStepText;
        break;
    }
    return changes;
}

}  // namespace

TAdvice adviceOnBoard()
{
    TAdvice advice;
    if (!binp_unit::boardCheck(advice.broken)) {
        advice.kind = TKind::brokenRule;
        return advice;
    }
    if (binp_unit::isComplete()) {
        advice.kind = TKind::solved;
        return advice;
    }
    const binp_unit::SolutionCount& givens = givensSolutions(binp_unit::givensOfBoard());
    const binp_unit::Grid filled = binp_unit::filledCellsOfBoard();
    const std::vector<TChainMove> chain = chainOfBoard();
    advice.mistake = findMistake(givens, filled, chain);
    if (advice.mistake.finding != TFinding::onTrack) {
        advice.kind = TKind::mistake;
        return advice;
    }
    advice.step = binp_unit::nextStep(filled, givens.count == 1 ? std::optional(givens.solution) : std::nullopt);
    advice.kind = advice.step ? TKind::step : TKind::noStep;
    return advice;
}

TChanges coachCommand()
{
    if (mode != mdPlay) {
        TChanges changes;
        changes.message = entryModeCoachText;
        return changes;
    }
    const bool mendOffered = boardStandsAsOffered();
    resetCoach();
    if (mendOffered) {
        return takeWrongCellsAway(givensSolutions(binp_unit::givensOfBoard()).solution);
    }
    return showAdvice(adviceOnBoard());
}

void resetCoach()
{
    offeredMend = {};
}

}  // namespace game
