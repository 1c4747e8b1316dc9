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
// solution but takes millions of steps to see so. So the plain search gets a budget of
// its own, about fifty times a typical count; a board that it cannot finish within it
// is counted again by the search that learns from its conflicts (learning_search.h),
// which never walks into the same part twice.
#include "solver.h"

#include <array>
#include <bit>
#include <string>
#include <utility>

#include "learning_search.h"
#include "line_sets.h"

namespace binp_unit {

namespace {

using namespace line_sets;

constexpr int lineCount = 2 * maxGameSize;  // rows 0..13, then columns 14..27

// The plain search's budget: about fifty times the steps of a typical count to 2 on
// 14 x 14. The search that learns is the surer of the two, but the plain one is faster
// wherever it finishes at all: measured over the generator's extreme puzzles and the
// benchmark's 1 001 boards, handing over at 20 000 steps rather than 5 000 took 0.6
// and 0.9 of the time. Over a slowness fuzz run's corpus, boards made to be slow, it
// took three times the time, but its slowest count only a quarter more.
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

class Search {
public:
    Search(const LineTable& table, std::uint64_t limit, std::uint64_t workBudget)
        : table_(table), limit_(limit), workBudget_(workBudget)
    {
    }

    SolutionCount run(const Grid& puzzle)
    {
        SearchState start = startingState(puzzle);
        explore(start);
        result_.steps = steps_;
        return result_;
    }

private:
    const LineTable& table_;
    const std::uint64_t limit_;
    const std::uint64_t workBudget_;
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

    // The unsettled line with the fewest entries left, to branch on, or -1 when every
    // line is settled.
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
            if (best < 0 || state.sizes[line] < fewest) {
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

    // Counts the solutions below state, which it uses up: the second branch goes on in
    // the node's own state, so a node costs one copy. Each level fills at least one
    // cell, so the recursion holds at most 196 copies of about 2.2 KB (under half a
    // megabyte of stack; the boards of the benchmark go no deeper than 70).
    void explore(SearchState& state)
    {
        if (!propagate(state)) {
            return;
        }
        const int line = branchLine(state);
        if (line < 0) {
            recordSolution(state);
            return;
        }
        const int cell = std::countr_zero(static_cast<unsigned>(table_.full & ~state.words[line].known));
        SearchState first = state;
        choose(first, line, cell, 0);
        explore(first);
        if (stopped()) {
            return;
        }
        choose(state, line, cell, 1);
        explore(state);
    }
};

// Counts by the plain search within its budget, then, if that is not enough, by the
// search that learns; workBudget (0: none) bounds them together.
SolutionCount countWithin(const LineTable& table, const Grid& puzzle, std::uint64_t limit, std::uint64_t workBudget)
{
    const bool budgetFirst = workBudget != 0 && workBudget <= firstRunBudget;
    const SolutionCount plain = Search(table, limit, budgetFirst ? workBudget : firstRunBudget).run(puzzle);
    if (plain.decided || budgetFirst) {
        return plain;
    }
    SolutionCount learnt = countByLearning(puzzle, limit, workBudget == 0 ? 0 : workBudget - plain.steps);
    learnt.steps += plain.steps;
    return learnt;
}

}  // namespace

SolutionCount countSolutions(const Grid& puzzle, std::uint64_t limit, std::uint64_t workBudget)
{
    if (!isGameSize(puzzle.size)) {
        throw RangeError("no puzzle has size " + std::to_string(puzzle.size));
    }
    const LineTable& table = lineTable(puzzle.size);
    if (limit != 0) {
        return countWithin(table, puzzle, limit, workBudget);
    }
    // Counting every solution walks the whole tree whatever the order, and the search
    // that learns would keep a clause for every solution. So the plain search counts
    // them all, once a count to 2 has settled the boards with fewer, whose corners (a
    // board without solutions above all) it may not leave for minutes.
    SolutionCount few = countWithin(table, puzzle, 2, workBudget);
    if (!few.decided || few.count < 2) {
        return few;
    }
    if (workBudget != 0 && few.steps >= workBudget) {
        few.decided = false;  // the budget is spent, and 2 is what is known
        return few;
    }
    SolutionCount all = Search(table, 0, workBudget == 0 ? 0 : workBudget - few.steps).run(puzzle);
    all.steps += few.steps;
    return all;
}

}  // namespace binp_unit
