// Puzzles as text: N lines of N characters, '0', '1' and '.' for an empty cell ('_'
// and '-' are read as empty too); spaces, blank lines and lines that start with '#'
// are skipped, and a single line of N x N characters is read as the same board, row
// by row. A line with a tab whose every tab-separated field is '0', '1' or empty
// (spaces aside) is a row of one cell per field, an empty field an empty cell: a table
// copied from a web page. Pure: no module state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid.h"

namespace binp_unit {

// Why a text is no puzzle, for a reader that says so in words of its own.
struct TextProblem {
    enum class Kind : std::uint8_t {
        noCells,         // nothing but what is skipped
        notACell,        // character, in line
        oneLineNoBoard,  // one line of cells cells, which is no board of the six sizes
        rowCount,        // rows rows, no size; cells: what every row holds, when all agree, else -1
        rowLength,       // row line holds cells cells, not rows
        severalBoards,   // rows boards, one a blank or '#' line apart, where one is read
    };
    Kind kind = Kind::noCells;
    int line = 0;  // notACell: the text's line, from 1; rowLength: the row of cells, from 1
    std::string character;  // notACell: the character's bytes, all of a UTF-8 character
    int cells = 0;
    int rows = 0;
    friend bool operator==(const TextProblem&, const TextProblem&) = default;
};

// The parts of text that hold cells (or what is no cell), in order, between the lines
// that part two boards: blank lines and lines that start with '#', such as the
// "# seed S" that heads each run of generate. A reader of many puzzles takes each part
// as one.
std::vector<std::string_view> puzzleTextParts(std::string_view text);

// The grid that text holds, or nothing when it is not a puzzle of one of the six
// sizes; then error, when given, says in a few words what is wrong (textProblemWords).
std::optional<Grid> parsePuzzleText(std::string_view text, std::string* error = nullptr);

// The same, with problem set to what is wrong when there is no grid.
std::optional<Grid> readPuzzleText(std::string_view text, TextProblem& problem);

// A character as the texts name it, between single quotes: as it stands when it is
// printable ('x', 'é'), with a backslash in front of a quote or a backslash, and every
// byte of anything else as \xHH, as a file name is escaped ('\x01', '\xC2').
std::string characterName(std::string_view character);

// "no cells", "'x' in line 2 is not a cell" ('é' too), "15 cells in one line: not a board of
// side 4, 6, 8, 10, 12 or 14", "5 rows: ...", "row 3 has 5 cells, not 4", "2 puzzles,
// where one is read".
std::string textProblemWords(const TextProblem& problem);

// N lines of N characters '0', '1' and '.', each ended by '\n'.
std::string puzzleText(const Grid& grid);

}  // namespace binp_unit
