// Counting solutions by propagation over sets of valid lines, and search.
//
// Every row and every column keeps the set of valid lines that still agree with it, as
// one bit per entry of the size's valid-line table. Filling a cell narrows the two sets
// it lies in by one AND per word; a line whose set has shrunk then gives its forced
// cells (the cells on which every remaining entry agrees) to the crossing lines. A
// line left with a single entry takes that entry out of every other line of its
// orientation, which is all that the rule of distinct rows and columns needs: two
// lines that could only be equal empty each other's set. An empty set ends the branch,
// so a grid that breaks any rule, or cannot be completed, has no solutions without a
// separate rule check. When nothing more is forced, the search tries both digits in
// the first open cell of the line with the fewest entries left.
//
// A search that tries cells in one fixed order has corners: a few boards in many
// thousands lead it, with its first choices, into a part of the board that has no
// solution but takes millions of steps to see so. The search is therefore run again
// and again, each run with a budget half as large again as the one before, until one
// finishes. The first run is the plain search above, so a typical board is counted
// exactly as before; a run after it chooses differently:
// - the line to branch on is the one with the fewest entries per conflict seen in it
//   so far (a set run empty), over every run: the lines that keep failing are decided
//   first, so that a part without solutions is seen as such near the top;
// - which digit it tries first depends on its step count, so that it does not walk
//   into the same corner again;
// - in the top levels of the search, every open cell is tried with both digits after
//   propagation; a digit that empties a set gives the cell the other one, and cells
//   that both trials fill alike take their digit. Each run tries a few levels deeper
//   than the one before;
// - every other run (the second, the fourth ...) branches there on the cell whose two
//   trials filled the most cells (the product of the two counts), which splits a board
//   without solutions into the fewest parts. The boards that are slow for one way of
//   branching have been quick for the other, and taking turns costs at most about
//   twice the better one.
// Every run is a whole search, so whichever finishes counts right; the budgets grow
// geometrically, so all runs together take at most about three times the last one.
#include "solver.h"

#include <array>
#include <bit>
#include <string>
#include <utility>

#include "line_sets.h"

namespace binp_unit {

namespace {

using namespace line_sets;

constexpr int lineCount = 2 * maxGameSize;  // rows 0..13, then columns 14..27

// The budget of the first run: about fifty times the steps of a typical count to 2 on
// 14 x 14, so that only boards in a corner of the plain search are run again.
constexpr std::uint64_t firstRunBudget = 20'000;

constexpr int crossingLine(int line, int cell) { return line < maxGameSize ? maxGameSize + cell : cell; }
constexpr int placeInLine(int line) { return line % maxGameSize; }
constexpr std::uint32_t lineBit(int line) { return std::uint32_t{1} << line; }

// One node of the search; copied for every branch, so it holds values only.
struct SearchState {
    CheckedArray<ValidLineSet, 0, lineCount - 1> sets;
    CheckedArray<TLine, 0, lineCount - 1> words;
    std::uint32_t settled = 0;  // lines whose single entry is already out of their orientation's other sets
    std::uint32_t pending = 0;  // lines whose set changed since they were last examined
    CheckedArray<std::uint16_t, 0, lineCount - 1> sizes;  // entries of each set, for the lines not in resized
    std::uint32_t resized = 0;  // lines whose set changed since sizes was last brought up to date
};

// Every change of a set goes through here: the line is examined again, and its set
// counted again before the next branch. Counting only the changed sets saves about a
// tenth of the search's time.
void setChanged(SearchState& state, int line)
{
    state.pending |= lineBit(line);
    state.resized |= lineBit(line);
}

// The conflicts seen in each line, over every run of one count; 1 to start with, so
// that the ratio of entries to conflicts is defined.
using ConflictCounts = CheckedArray<std::uint64_t, 0, lineCount - 1>;

// The levels at which a restarted run tries every open cell with both digits, per run
// since the first: a node of a sparse 14 x 14 board costs a few thousand steps there,
// so the first restarts try only near the root, and the later, larger runs go deeper.
constexpr int triedLevelsPerRun = 4;

class Search {
public:
    // run: 0 for the first run, the plain search, then 1, 2 ...; conflicts is shared by
    // the runs of one count.
    Search(const LineTable& table, std::uint64_t limit, std::uint64_t workBudget, int run, ConflictCounts& conflicts)
        : table_(table),
          limit_(limit),
          workBudget_(workBudget),
          restarted_(run > 0),
          triedLevels_(triedLevelsPerRun * run),
          branchesOnTellingCell_(run % 2 == 1),
          conflicts_(conflicts)
    {
    }

    SolutionCount run(const Grid& puzzle)
    {
        SearchState start = startingState(puzzle);
        explore(start, 0);
        return result_;
    }

    std::uint64_t steps() const { return steps_; }

private:
    const LineTable& table_;
    const std::uint64_t limit_;
    const std::uint64_t workBudget_;
    const bool restarted_;
    const int triedLevels_;
    const bool branchesOnTellingCell_;
    ConflictCounts& conflicts_;
    std::uint64_t steps_ = 0;
    SolutionCount result_;

    // Counts one step; false, with the count undecided, when the budget has run out.
    bool takeStep()
    {
        if (workBudget_ != 0 && steps_ >= workBudget_) {
            result_.decided = false;
            return false;
        }
        ++steps_;
        return true;
    }

    bool stopped() const { return !result_.decided || (limit_ != 0 && result_.count >= limit_); }

    std::uint32_t linesInPlay() const
    {
        const std::uint32_t family = lineBit(table_.size) - 1;
        return family | family << maxGameSize;
    }

    SearchState startingState(const Grid& puzzle) const
    {
        SearchState state;
        const std::array<TLine, maxGameSize> columns = gridColumns(puzzle);
        for (int i = 0; i < table_.size; ++i) {
            const TLine& row = puzzle.rows[static_cast<std::size_t>(i)];
            const TLine& column = columns[static_cast<std::size_t>(i)];
            const auto known = static_cast<std::uint16_t>(row.known & table_.full);
            state.words[i] = {static_cast<std::uint16_t>(row.value & known), known};
            state.words[maxGameSize + i] = column;
        }
        for (int line = 0; line < lineCount; ++line) {
            if ((linesInPlay() & lineBit(line)) == 0) {
                continue;
            }
            ValidLineSet& set = state.sets[line];
            set = table_.every;
            const TLine& words = state.words[line];
            for (int cell = 0; cell < table_.size; ++cell) {
                if (((words.known >> cell) & 1) != 0) {
                    narrowTo(set, cell, (words.value >> cell) & 1);
                }
            }
        }
        state.pending = linesInPlay();
        state.resized = linesInPlay();
        return state;
    }

    void narrowTo(ValidLineSet& set, int cell, int digit) const
    {
        const ValidLineSet& agreeing = (digit != 0 ? table_.withOne : table_.withZero)[cell];
        auto agreeingWord = agreeing.begin();
        for (std::uint64_t& word : set) {
            word &= *agreeingWord++;
        }
    }

    // Fills an open cell of line, which every entry of line's set agrees on, and narrows
    // the crossing line.
    void fill(SearchState& state, int line, int cell, int digit) const
    {
        const int crossing = crossingLine(line, cell);
        const int crossingCell = placeInLine(line);
        for (const auto& [which, at] : {std::pair{line, cell}, std::pair{crossing, crossingCell}}) {
            TLine& words = state.words[which];
            const auto bit = narrow<std::uint16_t>(1u << at);
            words.known |= bit;
            if (digit != 0) {
                words.value |= bit;
            }
        }
        narrowTo(state.sets[crossing], crossingCell, digit);
        setChanged(state, crossing);
    }

    // The open cells on which some entry of set has a 1, and some a 0. The first few
    // entries settle most cells of a large set; the cells they leave, on which the set
    // may agree, are asked of the set as a whole, one AND per word, rather than by
    // walking hundreds of entries.
    struct Spread {
        std::uint16_t someOne = 0;
        std::uint16_t someZero = 0;
    };

    Spread spreadOf(const ValidLineSet& set, std::uint16_t open) const
    {
        constexpr int entriesWalked = 16;
        Spread spread;
        int walked = 0;
        for (int w = 0; w < setWords; ++w) {
            for (std::uint64_t bits = set[w]; bits != 0; bits &= bits - 1) {
                if (walked++ == entriesWalked) {
                    askSetOfTheRest(set, open, spread);
                    return spread;
                }
                const std::uint16_t line = table_.lines[64 * w + std::countr_zero(bits)];
                spread.someOne |= line;
                spread.someZero |= static_cast<std::uint16_t>(~line);
                if ((spread.someOne & spread.someZero & open) == open) {
                    return spread;
                }
            }
        }
        return spread;
    }

    void askSetOfTheRest(const ValidLineSet& set, std::uint16_t open, Spread& spread) const
    {
        const auto unsettled = static_cast<std::uint16_t>(open & ~(spread.someOne & spread.someZero));
        for (std::uint16_t cells = unsettled; cells != 0; cells &= static_cast<std::uint16_t>(cells - 1)) {
            const int cell = std::countr_zero(cells);
            const auto bit = static_cast<std::uint16_t>(1u << cell);
            if ((spread.someOne & bit) == 0 && intersects(set, table_.withOne[cell])) {
                spread.someOne |= bit;
            }
            if ((spread.someZero & bit) == 0 && intersects(set, table_.withZero[cell])) {
                spread.someZero |= bit;
            }
        }
    }

    // Takes line's single entry out of the other lines of its orientation.
    void settle(SearchState& state, int line) const
    {
        state.settled |= lineBit(line);
        const int entry = firstEntry(state.sets[line]);
        const int familyStart = line < maxGameSize ? 0 : maxGameSize;
        for (int other = familyStart; other < familyStart + table_.size; ++other) {
            if (other != line && holdsEntry(state.sets[other], entry)) {
                removeEntry(state.sets[other], entry);
                setChanged(state, other);
            }
        }
    }

    // False when a set runs empty, or the work budget runs out.
    bool propagate(SearchState& state)
    {
        while (state.pending != 0) {
            const int line = std::countr_zero(state.pending);
            state.pending &= state.pending - 1;
            if (!takeStep()) {
                return false;
            }
            const ValidLineSet& set = state.sets[line];
            const Entries entries = entriesOf(set);
            if (entries == Entries::none) {
                ++conflicts_[line];
                return false;
            }
            if (entries == Entries::one && (state.settled & lineBit(line)) == 0) {
                settle(state, line);
            }
            const auto open = static_cast<std::uint16_t>(table_.full & ~state.words[line].known);
            if (open == 0) {
                continue;
            }
            const Spread spread = spreadOf(set, open);
            const auto forcedOne = static_cast<std::uint16_t>(open & ~spread.someZero);
            const auto forcedZero = static_cast<std::uint16_t>(open & ~spread.someOne);
            for (std::uint16_t cells = forcedOne | forcedZero; cells != 0;
                 cells &= static_cast<std::uint16_t>(cells - 1)) {
                const int cell = std::countr_zero(cells);
                fill(state, line, cell, (forcedOne >> cell) & 1);
            }
        }
        return true;
    }

    // Whether line, with entries, is a better line to branch on than best, with fewest.
    bool branchesBetter(int line, int entries, int best, int fewest) const
    {
        if (!restarted_) {
            return entries < fewest;
        }
        return narrow<std::uint64_t>(entries) * conflicts_[best] < narrow<std::uint64_t>(fewest) * conflicts_[line];
    }

    // The unsettled line to branch on (the one with the fewest entries left, or in a
    // restarted run the fewest per conflict), or -1 when every line is settled.
    int branchLine(SearchState& state) const
    {
        for (std::uint32_t lines = state.resized; lines != 0; lines &= lines - 1) {
            const int line = std::countr_zero(lines);
            state.sizes[line] = narrow<std::uint16_t>(setSize(state.sets[line]));
        }
        state.resized = 0;
        int best = -1;
        int fewest = 0;
        for (std::uint32_t lines = linesInPlay() & ~state.settled; lines != 0; lines &= lines - 1) {
            const int line = std::countr_zero(lines);
            if (best < 0 || branchesBetter(line, state.sizes[line], best, fewest)) {
                best = line;
                fewest = state.sizes[line];
            }
        }
        return best;
    }

    void recordSolution(const SearchState& state)
    {
        if (result_.count == 0) {
            result_.solution.size = table_.size;
            for (int y = 0; y < table_.size; ++y) {
                result_.solution.rows[static_cast<std::size_t>(y)] = state.words[y];
            }
        }
        ++result_.count;
    }

    // Takes the cell to digit in line, whose set has entries with either digit there.
    void choose(SearchState& state, int line, int cell, int digit) const
    {
        narrowTo(state.sets[line], cell, digit);
        fill(state, line, cell, digit);
        setChanged(state, line);
    }

    enum class Trial { noSolution, nothingLearnt, cellsLearnt };

    // The open cell whose two trials filled the most cells, as a product: the cell to
    // branch on, since both its branches shrink the board most.
    struct TellingCell {
        int row = -1;
        int cell = -1;
        int product = -1;
    };

    // Tries both digits in the open cell of row, each followed by propagation: a digit
    // that empties a set gives the cell the other one, and a cell that both trials fill
    // alike takes that digit; a cell that teaches nothing competes for telling. Each
    // trial's copy of the state costs a step, as much as a look at a line. noSolution
    // also when the budget runs out.
    Trial tryCell(SearchState& state, int row, int cell, TellingCell& telling)
    {
        std::array<SearchState, 2> trials{state, state};
        std::array<bool, 2> holds{};
        for (int digit = 0; digit < 2; ++digit) {
            if (!takeStep()) {
                return Trial::noSolution;
            }
            choose(trials[digit], row, cell, digit);
            holds[digit] = propagate(trials[digit]);
            if (!result_.decided) {
                return Trial::noSolution;
            }
        }
        if (!holds[0] && !holds[1]) {
            return Trial::noSolution;
        }
        if (holds[0] != holds[1]) {
            state = trials[holds[0] ? 0 : 1];
            return Trial::cellsLearnt;
        }
        bool learnt = false;
        std::array<int, 2> filled{};
        for (int y = 0; y < table_.size; ++y) {
            const TLine& zero = trials[0].words[y];
            const TLine& one = trials[1].words[y];
            const std::uint16_t open = static_cast<std::uint16_t>(~state.words[y].known);
            filled[0] += std::popcount(static_cast<unsigned>(zero.known & open));
            filled[1] += std::popcount(static_cast<unsigned>(one.known & open));
            const auto alike = static_cast<std::uint16_t>(zero.known & one.known & open & ~(zero.value ^ one.value));
            for (std::uint16_t cells = alike; cells != 0; cells &= static_cast<std::uint16_t>(cells - 1)) {
                const int x = std::countr_zero(cells);
                choose(state, y, x, (zero.value >> x) & 1);
                learnt = true;
            }
        }
        if (!learnt) {
            if (filled[0] * filled[1] > telling.product) {
                telling = {row, cell, filled[0] * filled[1]};
            }
            return Trial::nothingLearnt;
        }
        return propagate(state) ? Trial::cellsLearnt : Trial::noSolution;
    }

    // Tries every open cell of state until no trial teaches anything more, and names
    // the telling cell of the last round (row -1 when no cell is open). False when
    // state has no solution, or the budget runs out.
    bool tryEveryCell(SearchState& state, TellingCell& telling)
    {
        for (bool learnt = true; learnt;) {
            learnt = false;
            telling = {};
            for (int row = 0; row < table_.size; ++row) {
                for (int cell = 0; cell < table_.size; ++cell) {
                    if (((state.words[row].known >> cell) & 1) != 0) {
                        continue;
                    }
                    const Trial trial = tryCell(state, row, cell, telling);
                    if (trial == Trial::noSolution) {
                        return false;
                    }
                    learnt = learnt || trial == Trial::cellsLearnt;
                }
            }
        }
        return true;
    }

    // The digit to try first: 0 in the first run; in a restarted one, a bit of the step
    // count spread by a multiplication, the same for the same board on every machine.
    int firstDigit() const
    {
        if (!restarted_) {
            return 0;
        }
        return static_cast<int>(((steps_ * 0x9E3779B97F4A7C15) >> 63) & 1);
    }

    // Counts the solutions below state, at level (0 = the root), which it uses up: the
    // second branch goes on in the node's own state, so a node costs one copy. Each
    // level fills at least one cell, so the recursion holds at most 196 copies of about
    // 2.2 KB (under half a megabyte of stack; the boards of the benchmark go no deeper
    // than 70).
    void explore(SearchState& state, int level)
    {
        if (!propagate(state)) {
            return;
        }
        TellingCell telling;
        if (level < triedLevels_ && !tryEveryCell(state, telling)) {
            return;
        }
        int line = branchLine(state);
        if (line < 0) {
            recordSolution(state);
            return;
        }
        int cell = std::countr_zero(static_cast<unsigned>(table_.full & ~state.words[line].known));
        if (branchesOnTellingCell_ && telling.row >= 0) {
            line = telling.row;
            cell = telling.cell;
        }
        const int digit = firstDigit();
        SearchState first = state;
        choose(first, line, cell, digit);
        explore(first, level + 1);
        if (stopped()) {
            return;
        }
        choose(state, line, cell, 1 - digit);
        explore(state, level + 1);
    }
};

// Counts in runs, each with a budget half as large again as the one before, until one
// finishes or workBudget (0: none) is spent; spent grows by the steps taken.
SolutionCount countInRuns(const LineTable& table, const Grid& puzzle, std::uint64_t limit, std::uint64_t workBudget,
                          std::uint64_t& spent)
{
    ConflictCounts conflicts;
    conflicts.fill(1);
    std::uint64_t runBudget = firstRunBudget;
    for (int run = 0;; ++run, runBudget += runBudget / 2) {
        const bool lastRun = workBudget != 0 && workBudget - spent <= runBudget;
        Search search(table, limit, lastRun ? workBudget - spent : runBudget, run, conflicts);
        const SolutionCount counted = search.run(puzzle);
        spent += search.steps();
        if (counted.decided || lastRun) {
            return counted;
        }
    }
}

}  // namespace

SolutionCount countSolutions(const Grid& puzzle, std::uint64_t limit, std::uint64_t workBudget)
{
    if (!isGameSize(puzzle.size)) {
        throw RangeError("no puzzle has size " + std::to_string(puzzle.size));
    }
    const LineTable& table = lineTable(puzzle.size);
    std::uint64_t spent = 0;
    if (limit != 0) {
        return countInRuns(table, puzzle, limit, workBudget, spent);
    }
    // Counting every solution walks the whole tree whatever the order, and a restarted
    // run, with its trials near the root, would walk it many times slower. So the plain
    // search counts them all, once a count to 2 in runs has settled the boards with
    // fewer, whose corners (a board without solutions above all) it may not leave for
    // minutes.
    SolutionCount few = countInRuns(table, puzzle, 2, workBudget, spent);
    if (!few.decided || few.count < 2) {
        return few;
    }
    if (workBudget != 0 && spent >= workBudget) {
        few.decided = false;  // the budget is spent, and 2 is what is known
        return few;
    }
    ConflictCounts conflicts;
    conflicts.fill(1);
    return Search(table, 0, workBudget == 0 ? 0 : workBudget - spent, 0, conflicts).run(puzzle);
}

}  // namespace binp_unit
