// Lines written as little pictures for the deduction tests: cell 1 first, '0' and '1'
// for filled cells, '_' for an open one.
#pragma once

#include <cstdint>
#include <string_view>

#include "puzzle/binp_unit.h"

namespace deduction_pictures {

// The word with bit i set where the picture's cell i + 1 is one of `marks`.
inline std::uint16_t cellsOf(std::string_view picture, std::string_view marks)
{
    std::uint16_t word = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (marks.find(picture[i]) != std::string_view::npos) {
            word = static_cast<std::uint16_t>(word | 1u << i);
        }
    }
    return word;
}

inline std::uint16_t ones(std::string_view picture) { return cellsOf(picture, "1"); }
inline std::uint16_t filled(std::string_view picture) { return cellsOf(picture, "01"); }

// An empty board of `size` with its valid lines, as a size change leaves it.
inline void startBoard(binp_unit::TBoard& b, int size)
{
    b = {};
    b.gamesize = narrow<std::uint8_t>(size);
    b.fullmask = narrow<std::uint16_t>((1u << size) - 1);
    b.validlines = binp_unit::validLinesOfSize(size);
    binp_unit::clearBoard(b);
}

// Gives the cell the picture's digit, or empties it, and brings its two lines along.
inline void setCell(binp_unit::TBoard& b, int x, int y, char mark)
{
    binp_unit::TCell& cell = b.board[x][y];
    cell.kind = mark == '_' ? binp_unit::ckEmpty : binp_unit::ckGiven;
    cell.digit = mark == '1' ? 1 : 0;
    binp_unit::updateLineMasks(b, x, y);
}

inline void fillRow(binp_unit::TBoard& b, int y, std::string_view picture)
{
    for (std::size_t i = 0; i < picture.size(); ++i) {
        setCell(b, static_cast<int>(i) + 1, y, picture[i]);
    }
}

inline void fillColumn(binp_unit::TBoard& b, int x, std::string_view picture)
{
    for (std::size_t i = 0; i < picture.size(); ++i) {
        setCell(b, x, static_cast<int>(i) + 1, picture[i]);
    }
}

}  // namespace deduction_pictures
