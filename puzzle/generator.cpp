// A puzzle is carved from a drawn solution over its cells in a drawn order. First,
// cells of the solution become givens until the strategies of the level (line
// completion alone for easy, with the twin line above it) fill the board: cheap,
// since each new given only carries the closure on. Then each of those givens is
// taken away again where the puzzle stays within the level without it. For easy and
// medium a run of swaps follows, each trading one given for a cell that does its work
// and then taking away what that made needless; it is what brings a 14 x 14 medium
// puzzle from about 43 givens to below 40. A last sweep takes away whatever can still
// go. Staying within a level only gets easier with more givens, so a given that sweep
// keeps could not be taken away later either: one sweep leaves the puzzle minimal.
//
// What none of this chooses is the level the puzzle ends at, which may lie below the
// one asked; then a new solution and order are drawn, a bounded number of times. For
// the two pairs where that would take thousands of attempts (4 x 4 hard, 6 x 6
// extreme), the seed chooses among puzzles found once by a longer search instead.
#include "generator.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <random>
#include <vector>

#include "cell_trials.h"
#include "hint_fixpoint.h"
#include "rare_puzzles.h"
#include "seeded_draw.h"
#include "solution_draw.h"
#include "solver.h"

namespace binp_unit {

namespace {

// Attempts before giving up, far more than any pair that attempts make needs.
// Measured over many seeds: easy, medium and hard end at their level within four
// attempts on average (4 x 4 medium) and 14 at the most, except 4 x 4 hard. An extreme
// attempt most often ends hard: one in about 40 ends extreme at 14 x 14, 80 at
// 12 x 12, 230 at 10 x 10 and 900 at 8 x 8, so 40000 leave a chance of failing below
// one in 10^18.
constexpr int attemptsFor(Level level)
{
    return level == Level::extreme ? 40000 : 200;
}

// Swaps per puzzle, and the open cells each one tries as the replacement: a balance,
// measured at 14 x 14, between the givens saved and the time it takes.
constexpr int swapRounds = 30;
constexpr int replacementsTried = 24;

struct Cell {
    int x;
    int y;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A closure of the puzzle with a given taken away (and perhaps another cell given),
// waiting for the taken cell: once the strategies bring that cell back they go on as
// they did with it, to a complete board.
bool fillsBoard(Closure closure)
{
    return closure == Closure::complete || closure == Closure::reached;
}

bool isFilled(const LineGrid& lines, Cell cell)
{
    return (lines.rows[cell.y].known >> (cell.x - 1) & 1) != 0;
}

// One carving: the solution, the level's strategies, and the givens as they stand.
class Carving {
public:
    Carving(const Grid& solution, Level level, std::mt19937_64& random, LineCompletionMemo& memo)
        : solution_(solution),
          level_(level),
          strategies_(level == Level::easy ? Strategies::lineCompletion : Strategies::withTwin),
          random_(random),
          memo_(memo),
          puzzle_(lineGridOf(Grid{.size = solution.size}))
    {
    }

    // A minimal puzzle within the level; its level may be lower. Nothing when a medium
    // one comes out easy before the swaps, which keep it so: a new attempt is cheaper.
    std::optional<Grid> carve()
    {
        order_ = drawnCellOrder();
        giveUntilFilled();
        takeAwayNeedless(givens_);
        if (level_ == Level::medium && isEasy()) {
            return std::nullopt;
        }
        if (level_ <= Level::medium) {
            for (int round = 0; round < swapRounds; ++round) {
                swapOneGiven();
            }
            takeAwayNeedless(givens_);
        }
        return gridOf(puzzle_);
    }

private:
    const Grid& solution_;
    Level level_;
    Strategies strategies_;
    std::mt19937_64& random_;
    LineCompletionMemo& memo_;
    LineGrid puzzle_;            // the givens alone
    std::vector<Cell> order_;
    std::vector<Cell> givens_;   // in the order they were given

    int digit(Cell cell) const { return cellDigit(solution_, cell.x, cell.y); }

    std::vector<Cell> drawnCellOrder()
    {
        std::vector<Cell> cells;
        for (int y = 1; y <= solution_.size; ++y) {
            for (int x = 1; x <= solution_.size; ++x) {
                cells.push_back({x, y});
            }
        }
        shuffleWith(random_, std::span(cells));
        return cells;
    }

    void giveUntilFilled()
    {
        LineGrid closure = puzzle_;
        for (const Cell& cell : order_) {
            if (isFilled(closure, cell)) {
                continue;
            }
            give(cell);
            fillCell(closure, cell.x, cell.y, digit(cell));
            if (closeUnderStrategies(closure, strategies_, linesOfCell(cell.x, cell.y), memo_).closure ==
                Closure::complete) {
                return;
            }
        }
    }

    void give(Cell cell)
    {
        fillCell(puzzle_, cell.x, cell.y, digit(cell));
        givens_.push_back(cell);
    }

    void takeAway(Cell cell)
    {
        emptyCell(puzzle_, cell.x, cell.y);
        std::erase(givens_, cell);
    }

    // Takes away, in their order, the cells that are needless at their turn: those the
    // puzzle, within the level, can do without once the cells before them are gone.
    void takeAwayNeedless(std::vector<Cell> cells)
    {
        if (level_ == Level::extreme) {
            for (const Cell& cell : cells) {
                LineGrid without = puzzle_;
                emptyCell(without, cell.x, cell.y);
                if (countSolutions(gridOf(without), 2).count == 1) {
                    takeAway(cell);
                }
            }
            return;
        }
        LineGrid without = puzzle_;
        for (const Cell& cell : cells) {
            emptyCell(without, cell.x, cell.y);
        }
        closeUnderStrategies(without, strategies_, allLines, memo_);
        takeAwayNeedless(std::span<const Cell>(cells), without);
    }

    // The same over the closure of the puzzle without cells. A cell is needless when
    // the strategies fill it from the other givens; halving the cells shares the
    // closure of the half kept among all the cells of the other half, where a
    // closure per cell would repeat most of the work each time. A cell filled without
    // the whole half stays filled whichever of the cells before it are taken away.
    void takeAwayNeedless(std::span<const Cell> cells, const LineGrid& without)
    {
        if (std::ranges::all_of(cells, [&without](const Cell& cell) { return isFilled(without, cell); })) {
            for (const Cell& cell : cells) {
                takeAway(cell);
            }
            return;
        }
        if (cells.size() == 1) {
            LineGrid trials = without;
            if (level_ == Level::hard && closeWithTrials(trials, solution_, memo_)) {
                takeAway(cells.front());
            }
            return;
        }
        const std::span<const Cell> first = cells.first(cells.size() / 2);
        const std::span<const Cell> second = cells.subspan(first.size());
        takeAwayNeedless(first, closedWithGivens(without, second));
        takeAwayNeedless(second, closedWithGivens(without, first));
    }

    // lines, closed, with those of cells that are still givens, closed again.
    LineGrid closedWithGivens(LineGrid lines, std::span<const Cell> cells)
    {
        BoardLineSet pending = 0;
        for (const Cell& cell : cells) {
            if (isFilled(puzzle_, cell) && !isFilled(lines, cell)) {
                fillCell(lines, cell.x, cell.y, digit(cell));
                pending |= linesOfCell(cell.x, cell.y);
            }
        }
        closeUnderStrategies(lines, strategies_, pending, memo_);
        return lines;
    }

    // Trades a drawn given for an open cell that the puzzle without it needs, then
    // takes away the givens of the two cells' lines that the trade made needless. A
    // trade that makes a medium puzzle easy is undone.
    void swapOneGiven()
    {
        const Cell traded = givens_.at(boundedDraw(random_, givens_.size()));
        LineGrid closure = puzzle_;
        emptyCell(closure, traded.x, traded.y);
        if (fillsBoard(closeUnderStrategies(closure, strategies_, allLines, memo_, {traded.x, traded.y}).closure)) {
            takeAway(traded);
            return;
        }
        std::vector<Cell> open;
        for (const Cell& cell : order_) {
            if (!isFilled(closure, cell) && cell != traded) {
                open.push_back(cell);
            }
        }
        for (int tried = 0; tried < replacementsTried && !open.empty(); ++tried) {
            std::swap(open.at(boundedDraw(random_, open.size())), open.back());
            const Cell replacement = open.back();
            open.pop_back();
            LineGrid trial = closure;
            fillCell(trial, replacement.x, replacement.y, digit(replacement));
            const BoardLineSet lines = linesOfCell(replacement.x, replacement.y);
            if (fillsBoard(closeUnderStrategies(trial, strategies_, lines, memo_, {traded.x, traded.y}).closure)) {
                trade(traded, replacement);
                return;
            }
        }
    }

    void trade(Cell traded, Cell replacement)
    {
        const LineGrid before = puzzle_;
        const std::vector<Cell> givensBefore = givens_;
        takeAway(traded);
        give(replacement);
        std::vector<Cell> near;
        for (const Cell& cell : givens_) {
            const bool shares = cell.x == traded.x || cell.y == traded.y || cell.x == replacement.x ||
                                cell.y == replacement.y;
            if (shares && cell != replacement) {
                near.push_back(cell);
            }
        }
        takeAwayNeedless(near);
        if (level_ == Level::medium && isEasy()) {
            puzzle_ = before;
            givens_ = givensBefore;
        }
    }

    bool isEasy()
    {
        LineGrid closure = puzzle_;
        return closeUnderStrategies(closure, Strategies::lineCompletion, allLines, memo_).closure == Closure::complete;
    }
};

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
    // Every level exists at every size but one: none of the 2 866 536 puzzles of
    // 4 x 4 with one solution is extreme (find_rare_puzzles four counts them all).
    return isGameSize(size) && !(size == 4 && level == Level::extreme);
}

std::optional<Grid> generatePuzzle(int size, Level level, std::uint64_t seed)
{
    return generatePuzzleWithin(size, level, seed, 0);
}

std::optional<Grid> generateLivePuzzle(int size, Level level, std::uint64_t seed)
{
    return generatePuzzleWithin(size, level, seed, liveGenerationWorkBudget);
}

std::optional<Grid> generatePuzzleWithin(int size, Level level, std::uint64_t seed, std::uint64_t workBudget)
{
    if (!levelExistsAtSize(size, level)) {
        return std::nullopt;
    }
    if (std::optional<Grid> rare = rarePuzzle(size, level, seed)) {
        return rare;
    }
    std::mt19937_64 random(seed);
    LineCompletionMemo memo(size, NewStates::byHalves);
    const auto side = static_cast<std::uint64_t>(size);
    const std::uint64_t attemptSteps = side * side * side * side;
    std::uint64_t steps = 0;
    for (int attempt = 0; attempt < attemptsFor(level); ++attempt) {
        steps += attemptSteps;
        if (workBudget != 0 && steps > workBudget) {
            return std::nullopt;
        }
        const Grid solution = drawSolution(size, random, memo);
        const std::optional<Grid> puzzle = Carving(solution, level, random, memo).carve();
        if (puzzle && isOfLevel(*puzzle, solution, level, memo)) {
            return puzzle;
        }
    }
    return std::nullopt;
}

// SplitMix64's step between its states.
constexpr std::uint64_t seedStep = 0x9E3779B97F4A7C15u;

std::uint64_t puzzleSeed(std::uint64_t runSeed, std::uint64_t index)
{
    // Output index of SplitMix64 started at runSeed: neighbouring indices give seeds
    // that share no pattern, and any index is reached without stepping through the others.
    std::uint64_t z = runSeed + (index + 1) * seedStep;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t remakingSeed(std::uint64_t runSeed, std::uint64_t index)
{
    // State index of the run is state 0 of a run started index steps later.
    return runSeed + index * seedStep;
}

}  // namespace binp_unit
