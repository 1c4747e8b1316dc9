// Finds the puzzles of the two pairs that attempts of the generator reach too rarely:
// 4 x 4 hard, by counting every puzzle of that size, and 6 x 6 extreme, by carving
// drawn solutions on every processor until enough come out extreme. Prints them one
// a line, as puzzle/rare_puzzles.cpp holds them.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "puzzle/level.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/seeded_draw.h"
#include "puzzle/solution_draw.h"
#include "puzzle/solver.h"
#include "puzzle/valid_lines.h"

using namespace binp_unit;

namespace {

std::string oneLine(const Grid& grid)
{
    std::string text = puzzleText(grid);
    std::erase(text, '\n');
    return text;
}

std::vector<Grid> solutionsOfFour()
{
    const std::span<const std::uint16_t> lines = validLinesOfSize(4);
    std::vector<Grid> solutions;
    const std::size_t count = lines.size();
    for (std::size_t k = 0; k < count * count * count * count; ++k) {
        Grid grid{.size = 4};
        std::size_t rest = k;
        for (int y = 0; y < 4; ++y) {
            grid.rows.at(static_cast<std::size_t>(y)) = {lines[rest % count], 15};
            rest /= count;
        }
        if (countSolutions(grid, 2).count == 1) {
            solutions.push_back(grid);
        }
    }
    return solutions;
}

Grid givensOf(const Grid& solution, unsigned mask)
{
    Grid puzzle{.size = solution.size};
    for (int cell = 0; cell < solution.size * solution.size; ++cell) {
        if ((mask >> cell & 1) != 0) {
            const int x = cell % solution.size + 1;
            const int y = cell / solution.size + 1;
            setCellDigit(puzzle, x, y, cellDigit(solution, x, y));
        }
    }
    return puzzle;
}

// The level of the puzzle, or nothing when it has more than one solution.
std::optional<Level> levelIfUnique(const Grid& puzzle)
{
    const SolutionCount counted = countSolutions(puzzle, 2);
    if (counted.count != 1) {
        return std::nullopt;
    }
    return puzzleLevel(puzzle, counted.solution);
}

// Every 4 x 4 puzzle with one solution is some of the cells of that solution, so the
// subsets of the cells of every solution are every such puzzle once.
int countFour()
{
    const std::vector<Grid> solutions = solutionsOfFour();
    std::array<std::uint64_t, 4> byLevel{};
    std::vector<std::string> minimalHard;
    for (const Grid& solution : solutions) {
        for (unsigned mask = 0; mask < 1u << 16; ++mask) {
            const std::optional<Level> level = levelIfUnique(givensOf(solution, mask));
            if (!level) {
                continue;
            }
            ++byLevel.at(static_cast<std::size_t>(*level));
            if (*level != Level::hard) {
                continue;
            }
            bool minimal = true;
            for (int cell = 0; cell < 16 && minimal; ++cell) {
                if ((mask >> cell & 1) != 0) {
                    const std::optional<Level> without = levelIfUnique(givensOf(solution, mask & ~(1u << cell)));
                    minimal = !without || *without > Level::hard;
                }
            }
            if (minimal) {
                minimalHard.push_back(oneLine(givensOf(solution, mask)));
            }
        }
    }
    std::printf("# %zu solutions; puzzles with one solution: easy %llu, medium %llu, hard %llu, extreme %llu\n",
                solutions.size(), static_cast<unsigned long long>(byLevel[0]),
                static_cast<unsigned long long>(byLevel[1]), static_cast<unsigned long long>(byLevel[2]),
                static_cast<unsigned long long>(byLevel[3]));
    std::printf("# %zu minimal hard puzzles\n", minimalHard.size());
    for (const std::string& puzzle : minimalHard) {
        std::printf("%s\n", puzzle.c_str());
    }
    return 0;
}

// A drawn solution with its givens taken away in a drawn order while one solution
// stays: minimal, since a given that is needed once is needed with fewer givens too.
std::optional<Grid> extremeSixFromSeed(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    LineCompletionMemo memo(6);
    const Grid solution = drawSolution(6, random, memo);
    std::vector<int> cells(36);
    for (int cell = 0; cell < 36; ++cell) {
        cells.at(static_cast<std::size_t>(cell)) = cell;
    }
    shuffleWith(random, std::span(cells));
    Grid puzzle = solution;
    for (const int cell : cells) {
        Grid without = puzzle;
        setCellDigit(without, cell % 6 + 1, cell / 6 + 1, -1);
        if (countSolutions(without, 2).count == 1) {
            puzzle = without;
        }
    }
    if (puzzleLevel(puzzle, solution) != Level::extreme) {
        return std::nullopt;
    }
    return puzzle;
}

int findSix(int wanted)
{
    std::atomic<std::uint64_t> nextSeed{0};
    std::mutex found;
    std::vector<std::string> puzzles;
    std::vector<std::thread> workers;
    for (unsigned k = 0; k < std::max(std::thread::hardware_concurrency(), 1U); ++k) {
        workers.emplace_back([&] {
            for (;;) {
                {
                    const std::lock_guard lock(found);
                    if (static_cast<int>(puzzles.size()) >= wanted) {
                        return;
                    }
                }
                const std::optional<Grid> puzzle = extremeSixFromSeed(nextSeed++);
                if (puzzle) {
                    const std::lock_guard lock(found);
                    puzzles.push_back(oneLine(*puzzle));
                    std::fprintf(stderr, "%zu after %llu seeds\n", puzzles.size(),
                                 static_cast<unsigned long long>(nextSeed.load()));
                }
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    std::sort(puzzles.begin(), puzzles.end());
    puzzles.erase(std::unique(puzzles.begin(), puzzles.end()), puzzles.end());
    for (const std::string& puzzle : puzzles) {
        std::printf("%s\n", puzzle.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "four" && argc == 2) {
        return countFour();
    }
    if (mode == "six" && argc == 3 && std::atoi(argv[2]) > 0) {
        return findSix(std::atoi(argv[2]));
    }
    std::fputs("usage: find_rare_puzzles four | six COUNT\n", stderr);
    return 2;
}
