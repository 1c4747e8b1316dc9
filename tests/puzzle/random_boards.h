// Boards for the solver's tests: the empty board of a size, and boards drawn from the
// cells of a solution, some of which cannot be solved.
#pragma once

#include <algorithm>
#include <random>

#include "brute_force_count.h"
#include "puzzle/grid.h"

inline binp_unit::Grid emptyGrid(int size)
{
    binp_unit::Grid grid;
    grid.size = size;
    return grid;
}

// A board of size from random cells of a solution, with a random share of them kept
// and, now and then, one of them turned to the other digit so that some boards cannot
// be solved.
template <typename Random>
binp_unit::Grid randomBoard(const brute_force::Digits& solution, Random& random)
{
    binp_unit::Grid board;
    board.size = static_cast<int>(solution.size());
    std::uniform_int_distribution<int> percent(0, 99);
    const int keep = percent(random);
    for (int y = 1; y <= board.size; ++y) {
        for (int x = 1; x <= board.size; ++x) {
            if (percent(random) < keep) {
                binp_unit::setCellDigit(board, x, y,
                                        solution[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)]);
            }
        }
    }
    if (percent(random) < 30) {
        std::uniform_int_distribution<int> place(1, board.size);
        const int x = place(random);
        const int y = place(random);
        binp_unit::setCellDigit(board, x, y, 1 - std::max(0, binp_unit::cellDigit(board, x, y)));
    }
    return board;
}
