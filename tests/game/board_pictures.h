// Boards read back as little pictures, for the game's tests and the window's: rows,
// cell 1 first, '_' empty, '0' and '1' givens, 'o' and 'i' user cells, 'O' and 'I'
// hint cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board.h"

using Picture = std::vector<std::string_view>;

// The board of b's size as a picture.
inline std::vector<std::string> boardPicture(const binp_unit::TBoard& b)
{
    static constexpr std::string_view marks[] = {"__", "01", "oi", "OI"};
    std::vector<std::string> rows;
    for (int y = 1; y <= b.gamesize; ++y) {
        std::string row;
        for (int x = 1; x <= b.gamesize; ++x) {
            const binp_unit::TCell& c = b.board[x][y];
            row += marks[c.kind][c.digit];
        }
        rows.push_back(row);
    }
    return rows;
}

// A picture as boardPicture gives it, to compare with.
inline std::vector<std::string> picture(const Picture& rows)
{
    return {rows.begin(), rows.end()};
}
