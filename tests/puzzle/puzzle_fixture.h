// What the puzzle tests share: a fixture that gives every test a board of its own at
// its start-up values, and little pictures of lines ("10_1": cell 1 first, '_' an empty cell).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/binp_unit.h"

class PuzzleTest : public ::testing::Test {
protected:
    binp_unit::TBoard b;
};

// The two words of a pictured line; a picture may be longer than the board.
inline binp_unit::TLine linePicture(std::string_view picture)
{
    binp_unit::TLine line;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const auto bit = narrow<std::uint16_t>(1u << i);
        if (picture[i] != '_') {
            line.known |= bit;
        }
        if (picture[i] == '1') {
            line.value |= bit;
        }
    }
    return line;
}

// The picture of a line's words over size cells.
inline std::string pictureOf(const binp_unit::TLine& line, int size)
{
    std::string picture;
    for (int i = 0; i < size; ++i) {
        const unsigned bit = 1u << i;
        picture += (line.known & bit) == 0 ? '_' : (line.value & bit) != 0 ? '1' : '0';
    }
    return picture;
}

// Applies a size as the game does: the valid lines first, then fullmask.
inline void useSize(binp_unit::TBoard& b, int size)
{
    b.gamesize = narrow<std::uint8_t>(size);
    b.validlines = binp_unit::validLinesOfSize(size);
    b.fullmask = narrow<std::uint16_t>((1u << size) - 1);
}

// One pictured line of the board, a row or a column.
struct PicturedLine {
    binp_unit::TOrientation orientation;
    int number;
    std::string_view picture;
};

// Writes the pictured cells as givens ('_' empties a cell) and lets the line words follow.
inline void placeLines(binp_unit::TBoard& b, const std::vector<PicturedLine>& lines)
{
    for (const PicturedLine& line : lines) {
        for (int i = 1; i <= static_cast<int>(line.picture.size()); ++i) {
            const int x = line.orientation == binp_unit::orRow ? i : line.number;
            const int y = line.orientation == binp_unit::orRow ? line.number : i;
            const char digit = line.picture[static_cast<std::size_t>(i - 1)];
            b.board[x][y] = {digit == '_' ? binp_unit::ckEmpty : binp_unit::ckGiven,
                                      digit == '1' ? std::uint8_t{1} : std::uint8_t{0}};
            binp_unit::updateLineMasks(b, x, y);
        }
    }
}
