// The game layer's own board carries the game, so that the command line's coach is the
// window's, word for word in its decisions: a saved game is opened as "open" opens it,
// a puzzle as text is put on the board as a paste puts it.
#include "coach_command.h"

#include <cstdint>
#include <optional>
#include <span>

#include "cli/command_input.h"
#include "cli/command_output.h"
#include "cli/joined_text.h"
#include "cli/puzzle_file.h"
#include "game/check_report.h"
#include "game/coach_texts.h"
#include "game/entry_mode.h"
#include "game/game_files.h"
#include "game/game.h"
#include "puzzle/binp_unit.h"

namespace coach_command {

namespace {

using joined_text::joined;
using TFinding = game::TMistake::TFinding;

// mistake: its finding noSolution, beforeChain or onChain.
std::string mistakeLine(const game::TMistake& mistake)
{
    if (mistake.finding == TFinding::noSolution) {
        return "no solution";
    }
    if (mistake.finding == TFinding::beforeChain) {
        return mistake.x == 0 ? "mistake before the chain"
                              : joined({"mistake before the chain: ", game::cellName(mistake.x, mistake.y)});
    }
    return joined({"mistake: ", game::cellName(mistake.x, mistake.y), ": ", std::to_string(mistake.backPresses),
                   " back"});
}

// The game of bytes, read already as a puzzle: a saved game as it was saved, else the
// puzzle's cells as givens.
game::Game gameOf(std::string_view bytes, const binp_unit::Grid& puzzle)
{
    game::Game game;
    if (bytes.starts_with("BIN_")) {
        game::openBytes(game, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "");
    } else {
        game::replaceGivens(game, puzzle);
    }
    return game;
}

}  // namespace

std::string adviceLine(const game::TAdvice& advice)
{
    switch (advice.kind) {
    case game::TAdvice::TKind::brokenRule:
        return game::checkErrorText(advice.broken);
    case game::TAdvice::TKind::solved:
        return "solved";
    case game::TAdvice::TKind::mistake:
        return mistakeLine(advice.mistake);
    case game::TAdvice::TKind::step:
        return joined({"step: ", binp_unit::stepText(*advice.step)});
    case game::TAdvice::TKind::undecided:
        return "cannot decide: counting takes too long";
    case game::TAdvice::TKind::noStep:
        break;
    }
    return game::noStepText;
}

std::optional<TCoachedBoard> readCoachedBoard(const std::string& file, std::string& problem)
{
    const std::optional<std::string> bytes = command_input::readInput(file, problem);
    if (!bytes) {
        return std::nullopt;
    }
    const std::optional<binp_unit::Grid> puzzle = puzzle_file::readPuzzle(*bytes, problem);
    if (!puzzle) {
        return std::nullopt;
    }
    return TCoachedBoard{*puzzle, gameOf(*bytes, *puzzle)};
}

int runCoach(const command_line::Coach& request)
{
    std::string problem;
    const std::optional<TCoachedBoard> coached = readCoachedBoard(request.file, problem);
    if (!coached) {
        return command_output::fail(joined({command_input::inputName(request.file), ": ", problem}));
    }
    return command_output::printLast(joined({adviceLine(game::adviceOnBoard(coached->game)), "\n"}));
}

}  // namespace coach_command
