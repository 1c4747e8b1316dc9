// A puzzle is carved from a drawn solution in two sweeps over its cells in a drawn
// order. The first gives cells of the solution until the strategies of the level (line
// completion alone for easy, with the twin line above it) fill the board: cheap, since
// each new given only carries the closure on. The second takes each of those givens
// away again where the puzzle stays within the level without it. Being within a level
// only gets easier with more givens, so a given the second sweep keeps could not be
// taken away later either: one sweep leaves the puzzle minimal. What it cannot choose
// is the level the puzzle ends at, which may lie below the one asked; then a new
// solution and order are drawn, a bounded number of times.
#include "generator.h"

#include <array>
#include <random>
#include <vector>

#include "hint_fixpoint.h"
#include "seeded_draw.h"
#include "solution_draw.h"
#include "solver.h"

namespace binp_unit {

namespace {

// Far more than any pair that levelExistsAtSize admits needs: the rarest of them ends
// at its level in about one attempt of three.
constexpr int attemptsPerPuzzle = 200;

struct Cell {
    int x;
    int y;
};

std::vector<Cell> drawnCellOrder(int size, std::mt19937_64& random)
{
    std::vector<Cell> cells;
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            cells.push_back({x, y});
        }
    }
    shuffleWith(random, std::span(cells));
    return cells;
}

// Givens of solution, in order, until the strategies fill the board.
std::vector<Cell> givensUntilFilled(const Grid& solution, const std::vector<Cell>& order, Strategies strategies,
                                    LineCompletionMemo& memo)
{
    std::vector<Cell> givens;
    LineGrid closure = lineGridOf(Grid{.size = solution.size});
    for (const Cell& cell : order) {
        if ((closure.rows[cell.y].known >> (cell.x - 1) & 1) != 0) {
            continue;
        }
        givens.push_back(cell);
        fillCell(closure, cell.x, cell.y, cellDigit(solution, cell.x, cell.y));
        if (closeUnderStrategies(closure, strategies, linesOfCell(cell.x, cell.y), memo).closure == Closure::complete) {
            break;
        }
    }
    return givens;
}

Grid puzzleOf(const Grid& solution, const std::vector<Cell>& givens)
{
    Grid puzzle{.size = solution.size};
    for (const Cell& cell : givens) {
        setCellDigit(puzzle, cell.x, cell.y, cellDigit(solution, cell.x, cell.y));
    }
    return puzzle;
}

bool staysWithin(const Grid& puzzle, const Grid& solution, Level level, LineCompletionMemo& memo)
{
    if (level == Level::extreme) {
        return countSolutions(puzzle, 2).count == 1;
    }
    return levelUpTo(puzzle, solution, level, memo).has_value();
}

// A minimal puzzle within level, carved from one solution; its level may be lower.
Grid carvedPuzzle(const Grid& solution, Level level, std::mt19937_64& random, LineCompletionMemo& memo)
{
    const std::vector<Cell> order = drawnCellOrder(solution.size, random);
    const Strategies strategies = level == Level::easy ? Strategies::lineCompletion : Strategies::withTwin;
    Grid puzzle = puzzleOf(solution, givensUntilFilled(solution, order, strategies, memo));
    for (const Cell& cell : order) {
        if (cellDigit(puzzle, cell.x, cell.y) < 0) {
            continue;
        }
        Grid without = puzzle;
        setCellDigit(without, cell.x, cell.y, -1);
        if (staysWithin(without, solution, level, memo)) {
            puzzle = without;
        }
    }
    return puzzle;
}

bool isOfLevel(const Grid& puzzle, const Grid& solution, Level level, LineCompletionMemo& memo)
{
    if (level == Level::easy) {
        return true;
    }
    const Level below = static_cast<Level>(static_cast<int>(level) - 1);
    return !levelUpTo(puzzle, solution, below, memo).has_value();
}

}  // namespace

bool levelExistsAtSize(int size, Level level)
{
    // From runs of the generator over many seeds at every size: below these sizes a
    // minimal puzzle of the level is so rare (hard at 4 x 4: 144 of the 2 866 536
    // puzzles with one solution; extreme at 8 x 8 and 10 x 10: one attempt in some
    // hundreds) or absent (extreme at 4 x 4 and 6 x 6) that no bounded number of
    // attempts finds one reliably.
    switch (level) {
    case Level::easy:
    case Level::medium:
        return isGameSize(size);
    case Level::hard:
        return isGameSize(size) && size >= 6;
    case Level::extreme:
        return isGameSize(size) && size >= 12;
    }
    return false;
}

std::optional<Grid> generatePuzzle(int size, Level level, std::uint64_t seed)
{
    if (!levelExistsAtSize(size, level)) {
        return std::nullopt;
    }
    std::mt19937_64 random(seed);
    LineCompletionMemo memo(size);
    for (int attempt = 0; attempt < attemptsPerPuzzle; ++attempt) {
        const Grid solution = drawSolution(size, random, memo);
        const Grid puzzle = carvedPuzzle(solution, level, random, memo);
        if (isOfLevel(puzzle, solution, level, memo)) {
            return puzzle;
        }
    }
    return std::nullopt;
}

std::uint64_t puzzleSeed(std::uint64_t runSeed, std::uint64_t index)
{
    // Output index of SplitMix64 started at runSeed: neighbouring indices give seeds
    // that share no pattern, and any index is reached without stepping through the others.
    std::uint64_t z = runSeed + (index + 1) * 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

}  // namespace binp_unit
