// The mistake check: is the board still on the way to a solution of its givens, and if
// not, where did it leave that way?
//
// The board is on track when some solution of the givens agrees with every filled
// cell. Filling only takes solutions away, so the move of the chain after which none
// agreed any more is found by bisecting the chain; when even the cells off the chain
// (placed before an Esc cut it) leave none, the mistake lies among them. For a puzzle
// with one solution all of it is a comparison with that solution.
//
// Every count has a work budget, since the coach runs on the window's thread: when one
// runs out, the check says so rather than guess. With the solver as it is, no board has
// been found that comes near it.
//
// findMistake is pure over plain values; chainOfBoard reads a game's chain.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game.h"
#include "puzzle/grid.h"
#include "puzzle/solver.h"

namespace game {

// The work budget of each count of the check, in the solver's steps: the check
// panel's, 6 to 10 ms.
inline constexpr std::uint64_t mistakeCheckWorkBudget = binp_unit::liveCheckWorkBudget;

// One cell of the move chain, as the check needs it.
struct TChainMove {
    int x = 0;
    int y = 0;
    int digit = 0;
    bool user = true;  // false: a hint cell, which "back" pops with the user cell above it
    friend constexpr bool operator==(const TChainMove&, const TChainMove&) = default;
};

struct TMistake {
    enum class TFinding : std::uint8_t {
        onTrack,      // some solution of the givens agrees with every filled cell
        noSolution,   // the givens have none at all
        beforeChain,  // the cells off the chain already leave no solution
        onChain,      // a move of the chain left none
        undecided,    // a count ran out of its work budget before it could tell
    };
    TFinding finding = TFinding::onTrack;
    // onChain: the move; beforeChain on a puzzle with one solution: the first cell off
    // the chain, in reading order, that disagrees with it. 0 and 0 otherwise.
    int x = 0;
    int y = 0;
    int backPresses = 0;  // onChain: the presses of "back" that take the move away
    friend constexpr bool operator==(const TMistake&, const TMistake&) = default;
};

// givensCount: countSolutions of the givens with limit 2 (one solution and it, or more;
// undecided gives undecided). filled: every filled cell, givens included; chain: its
// moves bottom first, each a filled cell of filled. A board that breaks a rule is not
// looked for here: its filled cells agree with no solution, and the check reports a
// mistake. workBudget bounds each count the check makes (0: no bound).
TMistake findMistake(const binp_unit::SolutionCount& givensCount, const binp_unit::Grid& filled,
                     std::span<const TChainMove> chain, std::uint64_t workBudget = mistakeCheckWorkBudget);

// The presses of "back" that take away move index (0 = the bottom) of chain, bottom
// first: each press pops the head and every hint cell beneath it down to a user cell.
int backPressesToRemove(std::span<const TChainMove> chain, std::size_t index);

// The move chain of the game's board, bottom first.
std::vector<TChainMove> chainOfBoard(const Game& g);

// countSolutions(givens, 2, workBudget), kept for the givens and budget last asked
// about: in play the givens stay, and the check runs on every press of the coach. The
// memo is the calling thread's own, so that threads may ask at once.
binp_unit::SolutionCount givensSolutions(const binp_unit::Grid& givens,
                                         std::uint64_t workBudget = mistakeCheckWorkBudget);


}  // namespace game
