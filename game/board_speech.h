// What a screen reader says of the board: a cell by its row, its column and what it
// holds, and a line by how many of each digit it holds out of the half it may hold.
//
//   "row 3, column 5: 1, given"     "row 3, column 5: empty"
//   "row 2, column 1: 0, yours"     "row 2, column 1: 1, hint, ringed"
//   "row 3: four zeros, two ones of seven"   "column 1: no zeros, one one of two"
//
// Counts are words, as they are spoken; "ringed" marks the head of the move chain.
// Every function takes plain values: the window reads out the cells it shows.
#pragma once

#include <cstdint>
#include <string>

#include "line_counts.h"
#include "puzzle/board.h"

namespace game {

// count from 0 to 14 as a word: "no", "one", ..., "fourteen"; any other throws
// RangeError.
std::string countWord(int count);

// The cell at row, column (each from 1) holding cell, ringed when it heads the chain.
std::string cellSpeech(int row, int column, const binp_unit::TCell& cell, bool ringed);

// The row or column numbered line that holds zeros and ones out of half of each a
// full line holds.
std::string lineSpeech(binp_unit::TOrientation orientation, int line, int zeros, int ones, int half);

// cellSpeech for cell (x, y) of cells, ringed when head (packed, 0 = no chain) is it.
std::string cellSpeechAt(const BoardCells& cells, std::uint8_t head, int x, int y);

// lineSpeech for the row or column numbered line of cells on a board of size.
std::string lineSpeechAt(const BoardCells& cells, int size, binp_unit::TOrientation orientation, int line);

}  // namespace game
