// The file image's own reader and writer do the checking and the layout, so a puzzle
// file the command line accepts is one the window's "open" accepts too.
#include "puzzle_file.h"

#include <algorithm>
#include <span>
#include <string>

#include "cli/command_input.h"
#include "cli/joined_text.h"
#include "files/file_image.h"
#include "puzzle/puzzle_text.h"

namespace puzzle_file {

namespace {

// Cells are numbered from 1 to size in both directions, column first. Digits that are not givens,
// such as a player's moves in a saved game, are left out, so the result is the puzzle as it was
// set.
binp_unit::Grid givensOf(const io_unit::TStoredGame& game)
{
    binp_unit::Grid givens;
    givens.size = game.size;
    for (int y = 1; y <= game.size; ++y) {
        for (int x = 1; x <= game.size; ++x) {
            const binp_unit::TCell& cell = game.cells[x][y];
            if (cell.kind == binp_unit::ckGiven) {
                binp_unit::setCellDigit(givens, x, y, cell.digit);
            }
        }
    }
    return givens;
}

}  // namespace

// All or nothing: one bad part drops the puzzles read before it.
std::optional<std::vector<binp_unit::Grid>> readPuzzles(std::string_view bytes, std::string& problem)
{
    // Tested before the split into parts, since the binary bytes of a puzzle file may happen to
    // contain line ends.
    if (bytes.starts_with(puzzleFileStart)) {
        auto puzzle = readPuzzle(bytes, problem);
        return puzzle ? std::optional(std::vector{*puzzle}) : std::nullopt;
    }
    const std::vector<std::string_view> parts = binp_unit::puzzleTextParts(bytes);
    if (parts.empty()) {
        problem = "not a puzzle: no puzzle in it";
        return std::nullopt;
    }
    std::vector<binp_unit::Grid> puzzles;
    for (const std::string_view part : parts) {
        auto puzzle = readPuzzle(part, problem);
        if (!puzzle) {
            if (parts.size() > 1) {
                // Only good puzzles have been added so far, so their number plus one is the place
                // of the bad one: after two good puzzles the message starts with "puzzle 3: ". A
                // lone puzzle gets no number.
                problem = joined_text::joined({"puzzle ", std::to_string(puzzles.size() + 1), ": ", problem});
            }
            return std::nullopt;
        }
        puzzles.push_back(*puzzle);
    }
    return puzzles;
}

// The first bytes alone choose the reader, and a failed puzzle file is not tried again as text.
std::optional<binp_unit::Grid> readPuzzle(std::string_view bytes, std::string& problem)
{
    if (!bytes.starts_with(puzzleFileStart)) {
        std::string whatIsWrong;
        auto puzzle = binp_unit::parsePuzzleText(bytes, &whatIsWrong);
        if (!puzzle) {
            // The parser may fail without giving a reason; the message then ends before the colon.
            problem = whatIsWrong.empty() ? "not a puzzle" : joined_text::joined({"not a puzzle: ", whatIsWrong});
        }
        return puzzle;
    }
    io_unit::TStoredGame game;
    const std::span<const std::uint8_t> image(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // Damage has its own message, since such a file is of the right type; every other failure is
    // reported as a wrong type.
    switch (io_unit::readBytes(image, game)) {
    case io_unit::fsDone:
        return givensOf(game);
    case io_unit::fsDamaged:
        problem = "damaged puzzle file";
        return std::nullopt;
    default:
        problem = "not a puzzle file";
        return std::nullopt;
    }
}

std::optional<binp_unit::Grid> readPuzzleInput(const std::string& file, std::string& problem)
{
    const std::optional<std::string> bytes = command_input::readInput(file, problem);
    return bytes ? readPuzzle(*bytes, problem) : std::nullopt;
}

std::optional<std::vector<binp_unit::Grid>> readPuzzlesInput(const std::string& file, std::string& problem)
{
    const std::optional<std::string> bytes = command_input::readInput(file, problem);
    return bytes ? readPuzzles(*bytes, problem) : std::nullopt;
}

// Reading these bytes back with readPuzzle takes the path through givensOf, so both must agree on
// the cell order and on what a given is.
std::vector<std::uint8_t> puzzleFileBytes(const binp_unit::Grid& puzzle)
{
    io_unit::TStoredGame game;
    game.size = narrow<std::uint8_t>(puzzle.size);
    for (int y = 1; y <= puzzle.size; ++y) {
        for (int x = 1; x <= puzzle.size; ++x) {
            const int digit = binp_unit::cellDigit(puzzle, x, y);
            // A negative digit marks an empty cell; it is skipped, so the cell keeps the state a
            // new game starts with.
            if (digit >= 0) {
                game.cells[x][y] = {binp_unit::ckGiven, narrow<std::uint8_t>(digit), 0, 0};
            }
        }
    }
    // The length of the image depends on the board size, so both calls must speak of the same
    // puzzle.
    return io_unit::imageBytes(io_unit::gameImage(game), io_unit::wordsForSize(puzzle.size));
}

}  // namespace puzzle_file
