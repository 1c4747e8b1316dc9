// tavrel coach FILE: what the coach says of a saved game or a puzzle as text, in one line:
//   step: row R column C = D: TECHNIQUE: EVIDENCE   (the next step, as solve --explain says it)
//   mistake: row R column C: B back                 (B presses of "back" take it away)
//   mistake before the chain[: row R column C]       (the cell named when the puzzle has one solution)
//   no solution                                      (the givens have none)
//   solved
//   no step: more than one solution remains
// or the report of a rule the board breaks, as the window's message line says it.
#pragma once

#include <optional>
#include <string>

#include "cli/command_line.h"
#include "game/coach.h"
#include "game/game.h"
#include "puzzle/grid.h"

namespace coach_command {

// The line above for advice, without its line end.
std::string adviceLine(const game::TAdvice& advice);

// What the coach reads of a file: its puzzle, and the game the coach advises on.
struct TCoachedBoard {
    binp_unit::Grid puzzle;
    game::Game game;
};

// The puzzle of file ("-" = standard input), a saved game or a puzzle as text, with its
// game; nothing, with problem set to a few words, when it cannot be read or holds no
// game or puzzle. Every read of the coach is this one.
std::optional<TCoachedBoard> readCoachedBoard(const std::string& file, std::string& problem);

// Reads the game or puzzle of request.file ("-" = standard input), builds its game and
// prints the coach's line; exitDone whenever it was read. exitFailed,
// after one line naming the file and what is wrong, when it cannot be read or holds
// no game or puzzle.
int runCoach(const command_line::Coach& request);

}  // namespace coach_command
