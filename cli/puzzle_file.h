// Puzzles as the command line reads and writes them. Bytes that start with "BIN_" are
// a puzzle file, whose givens are the puzzle and whose other cells are ignored; any
// other bytes are a puzzle as text (puzzle_text.h). A puzzle written to a file is its
// filled cells as givens with no move chain, which "open" continues in play mode with
// the givens alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/grid.h"

namespace puzzle_file {

// The first bytes of every puzzle file, its type.
inline constexpr std::string_view puzzleFileStart = "BIN_";

// The puzzle that bytes hold, or nothing with problem set to a few words on what is
// wrong: "not a puzzle file", "damaged puzzle file", or "not a puzzle: " and what the
// text lacks.
std::optional<binp_unit::Grid> readPuzzle(std::string_view bytes, std::string& problem);

// The puzzle of file ("-" = standard input), read with the bound of command_input.h;
// nothing with problem set as there or as above.
std::optional<binp_unit::Grid> readPuzzleInput(const std::string& file, std::string& problem);

// Every puzzle that bytes hold: a puzzle file's one, or each of the puzzles of a text
// that holds them one or more blank or '#' lines apart (as generate prints them, also
// two runs joined by cat). Nothing when there is none or one is not a puzzle, with
// problem set as readPuzzle sets it, after "puzzle K: " when the text holds several.
std::optional<std::vector<binp_unit::Grid>> readPuzzles(std::string_view bytes, std::string& problem);

// The puzzles of file ("-" = standard input), read with the bound of command_input.h;
// nothing with problem set as there or as above.
std::optional<std::vector<binp_unit::Grid>> readPuzzlesInput(const std::string& file, std::string& problem);

// The whole puzzle file of puzzle: its size, chain head 0, every filled cell a given,
// every other cell empty.
std::vector<std::uint8_t> puzzleFileBytes(const binp_unit::Grid& puzzle);

}  // namespace puzzle_file
