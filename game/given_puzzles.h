// Whole puzzles put on the board as givens at once: a puzzle pasted as text, and a new
// one from the generator. Both run in entry mode only; in play mode they change
// nothing. The board copied as text is read back by the paste.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "changes.h"
#include "puzzle/generator.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_text.h"

namespace game {

// Entry mode: the puzzle that text holds (puzzle/puzzle_text.h) replaces the givens, as
// replaceGivens does. Text that is no puzzle of one of the six sizes changes nothing
// on the board and reads "clipboard holds no puzzle"; the check panel says
// "no puzzle" over refusalWord's word for why.
TChanges pasteGivens(Game& g, std::string_view text);

// Every filled cell of the board, given, the player's or a hint's, as puzzle text
// (puzzle/puzzle_text.h): what "copy" puts on the clipboard for pasteGivens to read.
std::string boardText(const Game& g);

// Why a text is no puzzle, in a word that fits under the panel's verdict: "empty",
// the character that is no cell ("'x'", "byte 0x07"), the board's shape when it has
// one ("7 x 7", the cells of one line that make a square too), else "37 cells",
// "5 rows", or the first row of another length ("row 3").
std::string refusalWord(const binp_unit::TextProblem& problem);

enum class TRandomOutcome : std::uint8_t {
    placed,        // a new puzzle is on the board: one solution, of the level asked for
    notInEntry,    // play mode: nothing changed
    levelMissing,  // no puzzle of the level can be made at gamesize: the board unchanged
    gaveUp,        // the generator found none in the attempts it allows: the board unchanged
};

// The generator's signature (puzzle/generator.h): a puzzle of size and level from a
// seed, or nothing when it gives up.
using TPuzzleMaker = std::optional<binp_unit::Grid> (*)(int size, binp_unit::Level level, std::uint64_t seed);

// "no medium puzzle was found at 14 x 14 in the attempts allowed; press random again",
// as the command line says it of a generator that gave up.
std::string gaveUpText(binp_unit::Level level, int size);

struct TRandomGivens {
    TRandomOutcome outcome = TRandomOutcome::notInEntry;
    TChanges changes;
};

// Entry mode: a new puzzle of gamesize and level replaces the givens, as replaceGivens
// does, and the check panel says one solution of level; a level that cannot be made
// at gamesize is said on the panel instead. Each puzzle is generated from the next
// seed that nextSeed gives, until one differs from the givens on the board: the same
// puzzle never comes twice in a row. When make gives up, gaveUpText is the message and
// the board stays as it was. The generator of the window's thread keeps to its work
// budget, so no seed keeps the window waiting.
TRandomGivens randomGivens(Game& g, binp_unit::Level level, const std::function<std::uint64_t()>& nextSeed,
                           TPuzzleMaker make = binp_unit::generateLivePuzzle);

}  // namespace game
