// Laying out games in progress for the fuzzer and its seed files: cells are set by
// kind and digit, then the user and hint cells are pushed on the move chain row by
// row, as a game would have pushed them.
#pragma once

#include <cstdint>

#include "puzzle/board.h"

namespace game_layout {

// Links every user and hint cell of the N x N board to the one before it, row by
// row, and highlights the latest hint: the hint cells above the last user cell.
// Returns the chain head.
inline std::uint8_t pushOnChain(binp_unit::TBoard& b)
{
    using namespace binp_unit;
    auto& board = b.board;
    const int gamesize = b.gamesize;
    std::uint8_t head = 0;
    std::uint8_t lastUser = 0;
    for (int y = 1; y <= gamesize; ++y) {
        for (int x = 1; x <= gamesize; ++x) {
            TCell& cell = board[x][y];
            cell.link = 0;
            cell.highlight = 0;
            if (cell.kind == ckUser || cell.kind == ckHint) {
                cell.link = head;
                head = packPosition(x, y);
                lastUser = cell.kind == ckUser ? head : lastUser;
            }
        }
    }
    for (std::uint8_t p = head; p != lastUser; p = board[packedColumn(p)][packedRow(p)].link) {
        board[packedColumn(p)][packedRow(p)].highlight = 1;
    }
    return head;
}

}  // namespace game_layout
