// What the coach says in the message line, and which cells it marks on the board. Each
// text fits the message line of the largest board: a line and a cell are named in
// words, the proof's cells are shown by their marks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mistake_check.h"
#include "puzzle/technique_ladder.h"

namespace game {

// "pair: row 3 column 5 = 1: next to two 0s side by side in row 3", and so on for
// every technique: the step's cell and digit, and its proof in plain words.
std::string stepMessage(const binp_unit::LadderStep& step);

// The cells to mark for a step: the evidence's cells when it names cells, else every
// cell of its lines; nothing for solution. Packed positions, in the evidence's order.
std::vector<std::uint8_t> stepMarks(const binp_unit::LadderStep& step, int size);

// The texts of a mistake (finding onChain or beforeChain): "mistake in row 3 column 5:
// 2 presses of back take it away", "mistake before the chain: row 3 column 5; coach
// again takes the wrong cells away", or, without a cell, "mistake before the chain;
// org starts the board again".
std::string mistakeMessage(const TMistake& mistake);

// "coach took 3 wrong cells away", "coach took 1 wrong cell away".
std::string wrongCellsTakenText(int count);

// "row 3 column 5".
std::string cellName(int x, int y);

inline constexpr const char* noSolutionText = "the givens have no solution";
inline constexpr const char* noStepText = "no step: more than one solution remains";
inline constexpr const char* undecidedText = "the coach cannot decide here: counting takes too long";
inline constexpr const char* entryModeCoachText = "the coach helps in play mode: press play";

}  // namespace game
