// The coach: one command that checks the player's board and, when it is on track,
// places the next step of the ladder of techniques (puzzle/technique_ladder.h) as one
// hint cell, with the technique and its proof in the message line and the proof's
// cells marked on the board.
//
// The advice is decided first, as a value, so that the window's button and the
// command line's "tavrel coach" say the same thing in their own words.
#pragma once

#include <cstdint>
#include <optional>

#include "changes.h"
#include "mistake_check.h"
#include "puzzle/rule_check.h"
#include "puzzle/technique_ladder.h"

namespace game {

struct TAdvice {
    enum class TKind : std::uint8_t {
        brokenRule,  // broken: the first rule the board breaks, as a hint request reports it
        solved,      // the board is complete and breaks no rule
        mistake,     // mistake: finding noSolution, beforeChain or onChain
        step,        // step: the next cell, on a board that is on track
        noStep,      // on track, but rungs 1 to 8 give no cell and the givens have several solutions
        undecided,   // the mistake check ran out of its work budget: nothing can be said here
    };
    TKind kind = TKind::noStep;
    binp_unit::TCheckResult broken{};
    TMistake mistake{};
    std::optional<binp_unit::LadderStep> step;
};

// The advice on the game's board and chain as they stand, in either mode. workBudget
// bounds each count of the mistake check (0: no bound).
TAdvice adviceOnBoard(const Game& g, std::uint64_t workBudget = mistakeCheckWorkBudget);

// The coach's button and key C. Entry mode: entryModeCoachText alone. Play mode: a
// broken rule or the solved text as a hint request reports them; a mistake named and
// its cell marked, nothing placed (above the latest mark, it says that "back to the
// mark" takes it away); a step placed as the hint command places a cell
// (highlights cleared first), named, and its proof marked; a step that fills the last
// cell ends its text with the solved text, as a move that fills it. Right after it named a
// mistake off the chain on a puzzle with one solution, with the board as it left it,
// a second press takes every user and hint cell that disagrees with the solution
// away, the chain closing over them, and says how many it took. Where the mistake check
// runs out of its budget, it says that it cannot decide here and places nothing.
TChanges coachCommand(Game& g);

// The same, with workBudget bounding each count of the mistake check (0: no bound).
TChanges coachWithBudget(Game& g, std::uint64_t workBudget);

}  // namespace game
