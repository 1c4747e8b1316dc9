// A book of puzzles as a PDF, drawn with cairo: the puzzles a page at a time in the
// board's own look (a thin grid, the givens in a bold face), the solutions smaller at the
// back. Each row's digits are one piece of text whose empty cells read as '.', so that a
// PDF reader gives back the puzzle as tavrel reads it; the fonts are embedded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "puzzle/grid.h"
#include "puzzle/level.h"

namespace book_pdf {

struct BookPuzzle {
    binp_unit::Grid puzzle;
    binp_unit::Grid solution;  // its only one
    binp_unit::Level level = binp_unit::Level::easy;
    std::optional<std::uint64_t> seed;  // the seed that makes it again, for a generated puzzle
};

struct BookLook {
    command_line::Paper paper = command_line::Paper::a4;
    std::optional<int> perPage;  // none: as the largest board of the book suits
    std::string title;
    std::string creationDate;    // ISO 8601 with 'Z', or empty for the time of drawing
};

// The PDF's bytes: puzzles numbered from 1 in their order, then their solutions. The same
// puzzles and look give the same bytes. Nothing, with error set to cairo's words, when
// cairo fails (no memory). Expects at least one puzzle.
std::optional<std::vector<std::uint8_t>> bookPdf(const std::vector<BookPuzzle>& puzzles, const BookLook& look,
                                                 std::string& error);

}  // namespace book_pdf
