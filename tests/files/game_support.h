// Games for the file tests: one that holds every kind of cell, a chain through its
// user and hint cells and a highlight, and a snapshot of everything a read may change.
#pragma once

#include <cstdint>

#include "files/file_image.h"
#include "puzzle/board.h"

namespace files_test {

inline void putCell(int x, int y, binp_unit::TCellKind kind, std::uint8_t digit, std::uint8_t link = 0,
                    std::uint8_t highlight = 0)
{
    binp_unit::board[x][y] = {kind, digit, link, highlight};
}

// A size x size game with givens, a user cell, two hint cells (one highlighted) and a
// user cell on top, chained in that order; returns the chain head.
inline std::uint8_t layOutMixedGame(std::uint8_t size)
{
    using namespace binp_unit;
    gamesize = size;
    putCell(1, 1, ckGiven, 1);
    putCell(size, 1, ckGiven, 0);
    putCell(2, 1, ckUser, 0);
    putCell(size, size, ckHint, 1, packPosition(2, 1));
    putCell(1, size, ckHint, 0, packPosition(size, size), 1);
    putCell(3, 2, ckUser, 1, packPosition(1, size));
    return packPosition(3, 2);
}

struct GameSnapshot {
    std::uint8_t gamesize = binp_unit::gamesize;
    decltype(binp_unit::board) board = binp_unit::board;
    std::uint8_t imagecount = io_unit::imagecount;
    friend bool operator==(const GameSnapshot&, const GameSnapshot&) = default;
};

}  // namespace files_test
