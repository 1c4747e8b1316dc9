// A search that learns from its conflicts, over the cells of one board.
//
// Every cell is a variable with the digits 0 and 1, and the rules are kept line by line
// as the rules themselves:
// - two equal digits side by side, or either side of an open cell, give the cells next
//   to them the other digit; a line with N/2 of one digit gives its open cells the
//   other one;
// - three equal digits side by side, more than N/2 of one digit, or two equal complete
//   lines of one orientation, are a conflict.
// That is weaker than the plain search's sets of valid lines, on purpose: every cell a
// line fills has a reason of two cells or of N/2, no larger than the rule that filled
// it, so what is learnt from a conflict is small and holds in many other places. With
// the sets' reasons (a cover of the line's cells that rules out every other entry),
// the clauses learnt were six times as long, and boards without a solution that this
// search refutes in a few dozen conflicts took thousands.
//
// When a line finds a conflict, the conflict is traced back through the trail of
// filled cells to the first cell of the latest decision that all of it passes through,
// and the clause "not these cells together" is kept, watched by two of its cells: the
// search jumps back to the level where the clause fills that cell the other way, and
// never walks into the same part again; the clause's cells that its other cells imply
// are left out of it, so that it says the same in fewer cells. The cell to decide is
// the one that took part in a conflict most recently, with 0 or with the digit it last
// held, the two taking turns (DigitTurns); the search starts again from the root after
// a number of conflicts that follows the Luby sequence, keeping what it learnt.
//
// Three such searches, which restart and choose digits apart, take turns on a board,
// each going on where it stopped: a board that leads one of them astray, as the
// slowness fuzzer finds for any one way of choosing, is counted by another in about
// the time that one alone takes.
//
// A solution found is counted, and a clause that the decisions that led to it may not
// all be taken again keeps the search from finding it twice: every cell follows from
// the decisions, so that clause rules out that one solution alone. The count ends when
// a conflict needs no decision at all, as no further solution exists.
#include "learning_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "decision_queue.h"
#include "line_sets.h"

namespace binp_unit {

namespace {

constexpr int maxCells = DecisionQueue::maxCells;
constexpr int lineCount = 2 * maxGameSize;  // rows 0..13, then columns 14..27

// A literal says that one cell holds one digit: 2 * cell + digit.
using Literal = int;
constexpr int cellOf(Literal literal) { return literal >> 1; }
constexpr int digitOf(Literal literal) { return literal & 1; }
constexpr Literal literalOf(int cell, int digit) { return 2 * cell + digit; }
constexpr Literal negation(Literal literal) { return literal ^ 1; }

// Why a cell holds its digit: a decision (or a given), a clause (its index, 0 and up),
// or a line (-2 - line).
constexpr int decided = -1;
constexpr int becauseOfLine(int line) { return -2 - line; }
constexpr bool isLineReason(int reason) { return reason <= -2; }
constexpr int lineOfReason(int reason) { return -2 - reason; }

constexpr std::uint32_t lineBit(int line) { return std::uint32_t{1} << line; }

// A step is about what a look at a line costs in the plain search. A look here costs
// about twice that, as it fills the line's cells one rule at a time and the clauses
// watching each cell are looked at too.
constexpr std::uint64_t stepsPerLook = 2;

// Tracing a conflict back, and taking implied literals out of its clause, cost a step
// for every few cells whose reasons they ask for.
constexpr int tracedCellsPerStep = 4;

// How one search of those that take turns chooses: the conflicts before its first
// restart (the unit of the Luby sequence after it), and the digit it tries first when
// it does not go by the cell's last digit. The boards the slowness fuzzer found slow
// for one way of choosing were quick for others, so searches that choose apart take
// turns (countByLearning). With two, the fuzzer soon found a board slow for both
// (no_solution_fuzzed_25: 218 000 steps); any third way ended it in 18 000 to 37 000.
struct Style {
    std::uint64_t restartUnit = 0;
    int firstDigit = 0;
};
constexpr std::array<Style, 3> styles{{{64, 0}, {32, 1}, {16, 0}}};

// The steps of each search's first turn (the first search's is where nearly every
// board is counted); each search's turns double after that. Turns of 4 000 steps cost
// the boards that take the first search longer half as much again; 16 000 kept them
// as they were, and still ended the slowest board known for it (13 600 conflicts
// alone) in 17 000 steps.
constexpr std::uint64_t firstTurn = 16'000;

// The Luby sequence 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ..., its i-th term from 1.
std::uint64_t luby(std::uint64_t i)
{
    for (;;) {
        const int bits = std::bit_width(i);
        if (i == (std::uint64_t{1} << bits) - 1) {
            return std::uint64_t{1} << (bits - 1);
        }
        i -= (std::uint64_t{1} << (bits - 1)) - 1;
    }
}

// The cells of a line word with digit: its filled cells that hold it.
constexpr std::uint16_t cellsWith(const TLine& words, int digit)
{
    return static_cast<std::uint16_t>(words.known & (digit != 0 ? words.value : ~words.value));
}

// The cells of a line word counted in the word itself, as line_sets::bitsSet does for
// the same reason: std::popcount would call the run-time library.
constexpr int countOf(std::uint16_t cells) { return line_sets::bitsSet(cells); }

// The open cells of a line that a pair of equal digits (the cells of same) has next to
// it, or between them: each must take the other digit.
constexpr std::uint16_t besidePairs(std::uint16_t same)
{
    const auto pairs = static_cast<std::uint16_t>(same & (same >> 1));  // bit i: cells i and i + 1
    const auto gaps = static_cast<std::uint16_t>(same & (same >> 2));   // bit i: cells i and i + 2
    return static_cast<std::uint16_t>((pairs << 2) | (pairs >> 1) | (gaps << 1));
}

// Within one search, two ways of choosing a decision's digit take turns: its style's
// first digit always, or the digit the cell last held, which keeps the search near
// where it was. Each keeps its turn for a
// stretch of conflicts, the stretches doubling after each pair. A board on which one
// way wanders is finished in the other's turn, with everything learnt: the slowness
// fuzzer found a board of 67 000 conflicts with last digits alone, 36 with turns, and
// one of 33 000 for a search deciding by activity.
struct DigitTurns {
    static constexpr std::uint64_t firstStretch = 64;
    bool keepsDigits = false;
    std::uint64_t conflicts = 0;
    std::uint64_t stretch = firstStretch;

    void conflictSeen()
    {
        if (++conflicts < stretch) {
            return;
        }
        conflicts = 0;
        keepsDigits = !keepsDigits;
        if (!keepsDigits) {
            stretch *= 2;
        }
    }
};

struct Clause {
    int start = 0;  // in the literal pool; its first two literals are the watched ones
    int size = 0;
};

// A conflict: the reason whose literals cannot all hold, a clause or a line.
struct Conflict {
    bool found = false;
    int reason = decided;
};

class LearningSearch {
public:
    LearningSearch(const Grid& puzzle, std::uint64_t limit, Style style)
        : size_(puzzle.size),
          full_(narrow<std::uint16_t>((1u << puzzle.size) - 1)),
          limit_(limit),
          style_(style),
          queue_(puzzle.size * puzzle.size),
          conflictsToRestart_(style.restartUnit)
    {
        digit_.fill(-1);
        savedDigit_.fill(0);
        seen_.fill(false);
        fillGivens(puzzle);
    }

    // Searches on until the count is known, true, or until its steps reach stopAt.
    bool advance(std::uint64_t stopAt)
    {
        stopAt_ = stopAt;
        paused_ = false;
        return search();
    }

    // The count so far, the same as the count once advance is true.
    SolutionCount result() const
    {
        SolutionCount counted = result_;
        counted.steps = steps_;
        return counted;
    }

private:
    // True once the count is known; false when paused. The steps run out between
    // examinations, so a pause leaves every line and clause ready to go on; a step
    // taken by a decision may run out too, but the decision is made, and its solution
    // counted, before the search pauses at the next look.
    bool search()
    {
        for (;;) {
            const Conflict conflict = propagate();
            if (paused_) {
                return false;
            }
            if (conflict.found) {
                if (level() == 0) {
                    return true;
                }
                learnFrom(conflict);
                turn_.conflictSeen();
                if (--conflictsToRestart_ == 0) {
                    conflictsToRestart_ = style_.restartUnit * luby(++restarts_ + 1);
                    backtrackTo(0);
                }
                continue;
            }
            const int cell = cellToDecide();
            takeSteps(1);
            if (cell < 0) {
                recordSolution();
                if (result_.count == limit_ || level() == 0) {
                    return true;
                }
                excludeSolution();
                continue;
            }
            levelStarts_.push_back(trail_.size());
            assign(literalOf(cell, turn_.keepsDigits ? savedDigit_[cell] : style_.firstDigit), decided);
        }
    }

    const int size_;
    const std::uint16_t full_;
    const std::uint64_t limit_;
    const Style style_;
    std::uint64_t steps_ = 0;
    std::uint64_t stopAt_ = 0;
    bool paused_ = false;
    SolutionCount result_;

    CheckedArray<int, 0, maxCells - 1> digit_;  // -1: open
    CheckedArray<int, 0, maxCells - 1> level_;
    CheckedArray<int, 0, maxCells - 1> reason_;
    CheckedArray<std::size_t, 0, maxCells - 1> trailPlace_;
    CheckedArray<int, 0, maxCells - 1> savedDigit_;
    CheckedArray<bool, 0, maxCells - 1> seen_;
    DecisionQueue queue_;
    DigitTurns turn_;
    std::uint64_t conflictsToRestart_;
    std::uint64_t restarts_ = 0;
    int traced_ = 0;  // the cells whose reasons the latest conflict asked for

    // What dropping implied literals from a learnt clause found of a cell.
    enum class Judgement : std::uint8_t { open, follows, needed };
    CheckedArray<Judgement, 0, maxCells - 1> judgement_{};
    std::vector<int> judged_;
    std::vector<Literal> reasonStack_;

    CheckedArray<TLine, 0, lineCount - 1> words_;  // the filled cells of every line
    std::uint32_t pending_ = 0;                    // lines to examine again

    std::vector<Literal> trail_;
    std::vector<std::size_t> levelStarts_;  // where each level's decision stands in the trail
    std::size_t clausesPropagated_ = 0;     // the trail's literals whose clauses were looked at

    std::vector<Literal> pool_;
    std::vector<Clause> clauses_;
    CheckedArray<std::vector<int>, 0, 2 * maxCells - 1> watches_;  // the clauses watching each literal

    // Counts work; false, and the search paused, once its steps reach stopAt_.
    bool takeSteps(std::uint64_t steps)
    {
        if (steps_ >= stopAt_) {
            paused_ = true;
            return false;
        }
        steps_ += steps;
        return true;
    }

    int level() const { return static_cast<int>(levelStarts_.size()); }

    int cellAt(int line, int place) const
    {
        return line < maxGameSize ? line * size_ + place : place * size_ + (line - maxGameSize);
    }

    int placeInLine(int line, int cell) const { return line < maxGameSize ? cell % size_ : cell / size_; }

    std::uint32_t family(int line) const
    {
        const std::uint32_t rows = lineBit(size_) - 1;
        return line < maxGameSize ? rows : rows << maxGameSize;
    }

    // 1 when literal holds, 0 when its cell holds the other digit, -1 when it is open.
    int valueOf(Literal literal) const
    {
        const int digit = digit_[cellOf(literal)];
        return digit < 0 ? -1 : digit == digitOf(literal) ? 1 : 0;
    }

    Literal literalAt(int line, int place) const
    {
        const int cell = cellAt(line, place);
        return literalOf(cell, digit_[cell]);
    }

    void assign(Literal literal, int reason)
    {
        const int cell = cellOf(literal);
        const int digit = digitOf(literal);
        digit_[cell] = digit;
        level_[cell] = level();
        reason_[cell] = reason;
        trailPlace_[cell] = trail_.size();
        trail_.push_back(literal);
        for (const auto& [line, place] : {std::pair{cell / size_, cell % size_}, std::pair{maxGameSize + cell % size_, cell / size_}}) {
            TLine& words = words_[line];
            const auto bit = narrow<std::uint16_t>(1u << place);
            words.known |= bit;
            if (digit != 0) {
                words.value |= bit;
            }
            pending_ |= lineBit(line);  // of two equal complete lines, the later one finds the other
        }
    }

    void backtrackTo(int target)
    {
        if (level() <= target) {
            return;
        }
        const std::size_t keep = levelStarts_[static_cast<std::size_t>(target)];
        while (trail_.size() > keep) {
            const int cell = cellOf(trail_.back());
            trail_.pop_back();
            savedDigit_[cell] = digit_[cell];
            digit_[cell] = -1;
            queue_.reopened(cell);
            for (const auto& [line, place] : {std::pair{cell / size_, cell % size_}, std::pair{maxGameSize + cell % size_, cell / size_}}) {
                const auto kept = static_cast<std::uint16_t>(~(1u << place));
                words_[line].known &= kept;
                words_[line].value &= kept;
            }
        }
        levelStarts_.resize(static_cast<std::size_t>(target));
        clausesPropagated_ = std::min(clausesPropagated_, trail_.size());
        pending_ = 0;
    }

    void fillGivens(const Grid& puzzle)
    {
        for (int y = 0; y < size_; ++y) {
            const TLine& row = puzzle.rows[static_cast<std::size_t>(y)];
            for (int x = 0; x < size_; ++x) {
                if (((row.known >> x) & 1) != 0) {
                    assign(literalOf(y * size_ + x, (row.value >> x) & 1), decided);
                }
            }
        }
        pending_ = family(0) | family(maxGameSize);
    }

    // ---- Propagation

    // Whether the complete line equals another complete line of its orientation.
    int equalCompleteLine(int line) const
    {
        for (std::uint32_t others = family(line) & ~lineBit(line); others != 0; others &= others - 1) {
            const int other = std::countr_zero(others);
            if (words_[other].known == full_ && words_[other].value == words_[line].value) {
                return other;
            }
        }
        return -1;
    }

    bool breaksARule(const TLine& words) const
    {
        for (int digit = 0; digit < 2; ++digit) {
            const std::uint16_t same = cellsWith(words, digit);
            if (countOf(same) > size_ / 2 || (same & (same >> 1) & (same >> 2)) != 0) {
                return true;
            }
        }
        return false;
    }

    // Examines line until it fills no more cells: false on a conflict.
    bool examine(int line)
    {
        for (;;) {
            pending_ &= ~lineBit(line);
            const TLine words = words_[line];
            if (breaksARule(words)) {
                return false;
            }
            if (words.known == full_) {
                return equalCompleteLine(line) < 0;
            }
            const auto open = static_cast<std::uint16_t>(full_ & ~words.known);
            bool filled = false;
            for (int digit = 0; digit < 2; ++digit) {
                const std::uint16_t same = cellsWith(words, digit);
                const std::uint16_t forced = countOf(same) == size_ / 2 ? open : besidePairs(same);
                for (std::uint16_t places = forced & open & ~words_[line].known; places != 0;
                     places &= static_cast<std::uint16_t>(places - 1)) {
                    assign(literalOf(cellAt(line, std::countr_zero(places)), 1 - digit), becauseOfLine(line));
                    filled = true;
                }
            }
            if (!filled) {
                return true;
            }
        }
    }

    // Looks at the clauses watching the negation of literal, which has just come to
    // hold; the index of a clause whose literals are all false, or -1.
    int propagateClauses(Literal literal)
    {
        const Literal falsified = negation(literal);
        std::vector<int>& watching = watches_[falsified];
        std::size_t kept = 0;
        int conflict = -1;
        std::size_t i = 0;
        for (; i < watching.size() && conflict < 0; ++i) {
            const int index = watching[i];
            const Clause clause = clauses_.at(static_cast<std::size_t>(index));
            Literal* literals = pool_.data() + clause.start;
            if (literals[0] == falsified) {
                std::swap(literals[0], literals[1]);
            }
            if (valueOf(literals[0]) == 1) {
                watching[kept++] = index;
                continue;
            }
            const Literal* other = std::find_if(literals + 2, literals + clause.size,
                                                [this](Literal candidate) { return valueOf(candidate) != 0; });
            if (other != literals + clause.size) {
                std::swap(literals[1], literals[other - literals]);
                watches_[literals[1]].push_back(index);
                continue;
            }
            watching[kept++] = index;
            if (valueOf(literals[0]) == 0) {
                conflict = index;
            } else {
                assign(literals[0], index);
            }
        }
        for (; i < watching.size(); ++i) {
            watching[kept++] = watching[i];
        }
        watching.resize(kept);
        return conflict;
    }

    // Brings every clause and line up to date with the trail, clauses first, as they
    // cost least.
    Conflict propagate()
    {
        for (;;) {
            while (clausesPropagated_ < trail_.size()) {
                const int conflict = propagateClauses(trail_[clausesPropagated_++]);
                if (conflict >= 0) {
                    return {true, conflict};
                }
            }
            if (pending_ == 0 || !takeSteps(stepsPerLook)) {
                return {};
            }
            const int line = std::countr_zero(pending_);
            if (!examine(line)) {
                return {true, becauseOfLine(line)};
            }
        }
    }

    // ---- Learning

    // The cells of line that made it fill impliedCell: the two equal digits beside it,
    // or N/2 cells with the other digit, all filled before it. Cells filled since hold
    // their digits too, so only the trail tells which came first.
    void reasonForCell(int line, int impliedCell, std::vector<Literal>& reasons) const
    {
        const std::size_t filledAt = trailPlace_[impliedCell];
        const int other = 1 - digit_[impliedCell];
        const auto heldBefore = [&](int place) {
            if (place < 0 || place >= size_) {
                return false;
            }
            const int cell = cellAt(line, place);
            return digit_[cell] == other && trailPlace_[cell] < filledAt;
        };
        const int place = placeInLine(line, impliedCell);
        for (const auto& [a, b] : {std::pair{place - 2, place - 1}, std::pair{place - 1, place + 1}, std::pair{place + 1, place + 2}}) {
            if (heldBefore(a) && heldBefore(b)) {
                reasons.push_back(literalAt(line, a));
                reasons.push_back(literalAt(line, b));
                return;
            }
        }
        int found = 0;
        for (std::uint16_t places = cellsWith(words_[line], other); places != 0 && found < size_ / 2;
             places &= static_cast<std::uint16_t>(places - 1)) {
            const int withOther = std::countr_zero(places);
            if (trailPlace_[cellAt(line, withOther)] < filledAt) {
                reasons.push_back(literalAt(line, withOther));
                ++found;
            }
        }
    }

    // The cells of line that break a rule now: three equal side by side, N/2 + 1 of one
    // digit, or the line with the complete line it equals.
    void reasonForConflict(int line, std::vector<Literal>& reasons) const
    {
        const TLine& words = words_[line];
        for (int digit = 0; digit < 2; ++digit) {
            const std::uint16_t same = cellsWith(words, digit);
            const auto threes = static_cast<std::uint16_t>(same & (same >> 1) & (same >> 2));
            if (threes != 0) {
                const int first = std::countr_zero(threes);
                pushFirst(line, narrow<std::uint16_t>(7u << first), 3, reasons);
                return;
            }
            if (countOf(same) > size_ / 2) {
                pushFirst(line, same, size_ / 2 + 1, reasons);
                return;
            }
        }
        pushFirst(line, full_, size_, reasons);
        pushFirst(equalCompleteLine(line), full_, size_, reasons);
    }

    void pushFirst(int line, std::uint16_t places, int count, std::vector<Literal>& reasons) const
    {
        for (; count > 0; --count, places &= static_cast<std::uint16_t>(places - 1)) {
            reasons.push_back(literalAt(line, std::countr_zero(places)));
        }
    }

    // The literals that hold and together led reason to its conclusion about impliedCell
    // (-1 for a conflict).
    void reasonsOf(int reason, int impliedCell, std::vector<Literal>& reasons) const
    {
        if (isLineReason(reason)) {
            if (impliedCell < 0) {
                reasonForConflict(lineOfReason(reason), reasons);
            } else {
                reasonForCell(lineOfReason(reason), impliedCell, reasons);
            }
            return;
        }
        const Clause clause = clauses_.at(static_cast<std::size_t>(reason));
        for (int k = 0; k < clause.size; ++k) {
            const Literal literal = pool_.at(static_cast<std::size_t>(clause.start + k));
            if (cellOf(literal) != impliedCell) {
                reasons.push_back(negation(literal));
            }
        }
    }

    // Takes out of learnt the literals that its other literals imply, through the
    // reasons of the trail: what is left says the same in fewer cells, and a shorter
    // clause rules out more of the board. learnt's cells are the seen ones, and stay so.
    void dropImpliedLiterals(std::vector<Literal>& learnt)
    {
        const auto implied = [this](Literal literal) {
            const int cell = cellOf(literal);
            return reason_[cell] != decided && followsFromSeen(cell);
        };
        const auto kept = std::remove_if(learnt.begin() + 1, learnt.end(), [&](Literal literal) {
            if (!implied(literal)) {
                return false;
            }
            seen_[cellOf(literal)] = false;
            return true;
        });
        learnt.erase(kept, learnt.end());
        for (const int cell : judged_) {
            judgement_[cell] = Judgement::open;
        }
        judged_.clear();
    }

    // Whether every cell that made cell hold its digit lies at level 0, is seen, or
    // follows from such cells in turn. The trail's reasons lie before the cells they
    // fill, so the recursion ends, at most as deep as the trail is long.
    bool followsFromSeen(int cell)
    {
        // The reasons of every cell on the way down share one vector, each call its own
        // end of it, so that no call allocates.
        const std::size_t first = reasonStack_.size();
        reasonsOf(reason_[cell], cell, reasonStack_);
        ++traced_;
        const std::size_t last = reasonStack_.size();
        for (std::size_t k = first; k < last; ++k) {
            const int reasonCell = cellOf(reasonStack_[k]);
            if (level_[reasonCell] == 0 || seen_[reasonCell] || judgement_[reasonCell] == Judgement::follows) {
                continue;
            }
            const bool follows = judgement_[reasonCell] == Judgement::open && reason_[reasonCell] != decided &&
                                 followsFromSeen(reasonCell);
            judgement_[reasonCell] = follows ? Judgement::follows : Judgement::needed;
            judged_.push_back(reasonCell);
            if (!follows) {
                reasonStack_.resize(first);
                return false;
            }
        }
        reasonStack_.resize(first);
        return true;
    }

    // Traces the conflict back to the first cell of the latest level that all of it
    // passes through, keeps the clause that rules out its cause, and jumps back to
    // where that clause fills the cell the other way.
    void learnFrom(const Conflict& conflict)
    {
        std::vector<Literal> learnt{0};  // learnt[0] is the cell the clause will fill
        std::vector<Literal> reasons;
        reasonsOf(conflict.reason, -1, reasons);
        int open = 0;  // cells of the latest level seen and not yet traced
        traced_ = 0;
        std::size_t at = trail_.size();
        for (;;) {
            for (const Literal literal : reasons) {
                const int cell = cellOf(literal);
                if (seen_[cell] || level_[cell] == 0) {
                    continue;
                }
                seen_[cell] = true;
                queue_.bump(cell, false);
                if (level_[cell] == level()) {
                    ++open;
                } else {
                    learnt.push_back(negation(literal));
                }
            }
            do {
                --at;
            } while (!seen_[cellOf(trail_[at])]);
            const int cell = cellOf(trail_[at]);
            seen_[cell] = false;
            if (--open == 0) {
                learnt[0] = negation(trail_[at]);
                break;
            }
            reasons.clear();
            reasonsOf(reason_[cell], cell, reasons);
            ++traced_;
        }
        dropImpliedLiterals(learnt);
        int jumpLevel = 0;
        for (std::size_t k = 1; k < learnt.size(); ++k) {
            const int cell = cellOf(learnt[k]);
            seen_[cell] = false;
            if (level_[cell] > jumpLevel) {
                jumpLevel = level_[cell];
                std::swap(learnt[1], learnt[k]);
            }
        }
        takeSteps(1 + narrow<std::uint64_t>(traced_ / tracedCellsPerStep));
        backtrackTo(jumpLevel);
        assign(learnt[0], addClause(learnt));
    }

    int addClause(const std::vector<Literal>& literals)
    {
        const int index = narrow<int>(clauses_.size());
        clauses_.push_back({narrow<int>(pool_.size()), narrow<int>(literals.size())});
        pool_.insert(pool_.end(), literals.begin(), literals.end());
        for (std::size_t k = 0; k < std::min<std::size_t>(2, literals.size()); ++k) {
            watches_[literals[k]].push_back(index);
        }
        return index;
    }

    // ---- Decisions and solutions

    int cellToDecide()
    {
        return queue_.frontmostOpen([this](int cell) { return digit_[cell] < 0; });
    }

    void recordSolution()
    {
        if (result_.count == 0) {
            result_.solution.size = size_;
            for (int y = 0; y < size_; ++y) {
                result_.solution.rows[static_cast<std::size_t>(y)] = words_[y];
            }
        }
        ++result_.count;
    }

    // Every cell follows from the decisions, so "not all of these decisions" rules out
    // the solution just found and nothing else; the latest decision is undone and
    // turned round.
    void excludeSolution()
    {
        std::vector<Literal> notAgain;
        for (int k = level(); k >= 1; --k) {
            notAgain.push_back(negation(trail_[levelStarts_[static_cast<std::size_t>(k - 1)]]));
        }
        backtrackTo(level() - 1);
        assign(notAgain[0], addClause(notAgain));
    }
};

}  // namespace

SolutionCount countByLearning(const Grid& puzzle, std::uint64_t limit, std::uint64_t workBudget)
{
    if (!isGameSize(puzzle.size)) {
        throw RangeError("no puzzle has size " + std::to_string(puzzle.size));
    }
    // The searches take turns, each going on where it stopped, until one knows the
    // count: a board costs at most about three times what the quickest takes.
    std::vector<LearningSearch> searches;
    searches.reserve(styles.size());
    for (const Style& style : styles) {
        searches.emplace_back(puzzle, limit, style);
    }
    const auto spent = [&searches] {
        std::uint64_t steps = 0;
        for (const LearningSearch& search : searches) {
            steps += search.result().steps;
        }
        return steps;
    };
    for (std::uint64_t turn = firstTurn;; turn *= 2) {
        for (LearningSearch& search : searches) {
            // Every turn begins within the budget: a spent budget ends the count below.
            const std::uint64_t left = workBudget == 0 ? turn : std::min(turn, workBudget - spent());
            if (search.advance(search.result().steps + left)) {
                SolutionCount counted = search.result();
                counted.steps = spent();
                return counted;
            }
            if (workBudget != 0 && spent() >= workBudget) {
                // The budget is spent: what the searches found is a lower bound.
                SolutionCount counted =
                    std::max_element(searches.begin(), searches.end(), [](const LearningSearch& a, const LearningSearch& b) {
                        return a.result().count < b.result().count;
                    })->result();
                counted.decided = false;
                counted.steps = spent();
                return counted;
            }
        }
    }
}

}  // namespace binp_unit
