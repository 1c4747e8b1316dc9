// The boards a count to two is timed on: for every seed a random 14 x 14 solution and,
// made from it, a sparse board (an eighth of its cells), a puzzle with exactly one
// solution and few givens (the solution's cells taken away one by one, in random
// order, while the count stays one), that puzzle one given short of unique, and a
// broken board: the puzzle with one more given, the other digit than its solution's,
// as a mistyped given would be, so that it has no solution though it often breaks no
// rule yet. And the empty board once. The seeds are fixed, so every run times the same
// boards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzle/solver.h"

namespace count_board_set {

enum class Kind { empty, sparse, oneShort, unique, broken };

inline constexpr std::string_view kindNames[] = {"empty", "sparse", "one short", "unique", "broken"};

struct Board {
    Kind kind;
    binp_unit::Grid grid;
};

using Cells = std::vector<std::pair<int, int>>;

inline Cells cellsInRandomOrder(int size, std::mt19937_64& random)
{
    Cells cells;
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            cells.emplace_back(x, y);
        }
    }
    std::shuffle(cells.begin(), cells.end(), random);
    return cells;
}

// Random digits in random cells, each kept only if some solution still agrees, until
// one solution is left: that one.
inline binp_unit::Grid randomSolution(int size, std::mt19937_64& random)
{
    binp_unit::Grid grid;
    grid.size = size;
    for (const auto& [x, y] : cellsInRandomOrder(size, random)) {
        const binp_unit::SolutionCount left = binp_unit::countSolutions(grid, 2);
        if (left.count == 1) {
            return left.solution;
        }
        const int digit = static_cast<int>(random() & 1);
        binp_unit::setCellDigit(grid, x, y, digit);
        if (binp_unit::countSolutions(grid, 1).count == 0) {
            binp_unit::setCellDigit(grid, x, y, 1 - digit);
        }
    }
    return grid;
}

inline std::vector<Board> boardSet(int size, int seeds)
{
    std::vector<Board> boards{{Kind::empty, binp_unit::Grid{.size = size}}};
    for (int seed = 1; seed <= seeds; ++seed) {
        std::mt19937_64 random(static_cast<std::uint64_t>(seed));
        const binp_unit::Grid solution = randomSolution(size, random);
        const Cells order = cellsInRandomOrder(size, random);

        binp_unit::Grid sparse{.size = size};
        for (std::size_t i = 0; i < order.size() / 8; ++i) {
            const auto [x, y] = order[i];
            binp_unit::setCellDigit(sparse, x, y, binp_unit::cellDigit(solution, x, y));
        }

        binp_unit::Grid unique = solution;
        for (const auto& [x, y] : order) {
            binp_unit::setCellDigit(unique, x, y, -1);
            if (binp_unit::countSolutions(unique, 2).count != 1) {
                binp_unit::setCellDigit(unique, x, y, binp_unit::cellDigit(solution, x, y));
            }
        }
        const auto given = std::find_if(order.begin(), order.end(), [&](const auto& cell) {
            return binp_unit::cellDigit(unique, cell.first, cell.second) >= 0;
        });
        binp_unit::Grid oneShort = unique;
        binp_unit::setCellDigit(oneShort, given->first, given->second, -1);
        const auto open = std::find_if(order.begin(), order.end(), [&](const auto& cell) {
            return binp_unit::cellDigit(unique, cell.first, cell.second) < 0;
        });
        binp_unit::Grid broken = unique;
        binp_unit::setCellDigit(broken, open->first, open->second,
                                1 - binp_unit::cellDigit(solution, open->first, open->second));

        boards.push_back({Kind::sparse, sparse});
        boards.push_back({Kind::oneShort, oneShort});
        boards.push_back({Kind::unique, unique});
        boards.push_back({Kind::broken, broken});
    }
    return boards;
}

}  // namespace count_board_set
