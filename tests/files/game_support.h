// Games for the file tests: one that holds every kind of cell, a chain through its
// user and hint cells and a highlight.
#pragma once

#include <cstdint>

#include "files/file_image.h"
#include "puzzle/board.h"

namespace files_test {

inline void putCell(io_unit::TStoredGame& game, int x, int y, binp_unit::TCellKind kind, std::uint8_t digit,
                    std::uint8_t link = 0, std::uint8_t highlight = 0)
{
    game.cells[x][y] = {kind, digit, link, highlight};
}

// A size x size game with givens, a user cell, two hint cells (one highlighted) and a
// user cell on top, chained in that order.
inline io_unit::TStoredGame mixedGame(std::uint8_t size)
{
    using namespace binp_unit;
    io_unit::TStoredGame game;
    game.size = size;
    putCell(game, 1, 1, ckGiven, 1);
    putCell(game, size, 1, ckGiven, 0);
    putCell(game, 2, 1, ckUser, 0);
    putCell(game, size, size, ckHint, 1, packPosition(2, 1));
    putCell(game, 1, size, ckHint, 0, packPosition(size, size), 1);
    putCell(game, 3, 2, ckUser, 1, packPosition(1, size));
    game.chainHead = packPosition(3, 2);
    return game;
}

}  // namespace files_test
