// The rule check over the line words: one scan per line for the rule of three and the
// counts, then word comparisons of complete lines. Reads no cell and allocates nothing,
// since it runs after every click.
#include "rule_check.h"

#include "board.h"

namespace binp_unit {

namespace {

// Adding 128 keeps the result nonzero even for a code of 0, so that 0 can mean an unbroken line.
// linesCheck reads the code back from the low two bits, so a code passed here must lie in 0 to 3.
constexpr std::uint8_t brokenBy(TCheckCode code) { return static_cast<std::uint8_t>(128 + code); }

// First pair k < l of complete lines 1..size with equal values.
bool findEqualLines(const TLines& lines, int size, TOrientation orientation, TCheckResult& result)
{
    const auto full = narrow<std::uint16_t>((1U << size) - 1);
    for (int k = 1; k < size; ++k) {
        if (lines[k].known != full) {
            continue;
        }
        for (int l = k + 1; l <= size; ++l) {
            // Values are compared only once both lines are full, so two half-filled lines that
            // agree so far are no duplicate.
            if (lines[l].known == full && lines[l].value == lines[k].value) {
                result.orientation = orientation;
                result.line = narrow<std::uint8_t>(k);
                result.line2 = narrow<std::uint8_t>(l);
                result.code = ccDuplicateLines;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::uint8_t lineCheck(std::uint16_t value, std::uint16_t known, int size)
{
    int zeros = 0;
    int ones = 0;
    int zeroRun = 0;
    int oneRun = 0;
    for (int i = 0; i < size; ++i) {
        const unsigned bit = 1u << i;
        // An empty cell ends both runs: 0 0 _ 0 passes, though it holds three zeros.
        if ((known & bit) == 0) {
            zeroRun = 0;
            oneRun = 0;
        } else if ((value & bit) != 0) {
            ++ones;
            ++oneRun;
            zeroRun = 0;
        } else {
            ++zeros;
            ++zeroRun;
            oneRun = 0;
        }
        if (zeroRun > 2) {
            return brokenBy(ccThreeZeros);
        }
        if (oneRun > 2) {
            return brokenBy(ccThreeOnes);
        }
    }
    const int half = size / 2;
    // Reached only when no run of three was found, so a run is reported ahead of a count. In size
    // 6, 0 0 1 0 0 1 has no such run but four zeros against a half of 3.
    if (zeros > half) {
        return brokenBy(ccTooManyZeros);
    }
    if (ones > half) {
        return brokenBy(ccTooManyOnes);
    }
    return 0;
}

bool boardCheck(const TBoard& b, TCheckResult& result)
{
    return linesCheck(b.rows, b.columns, b.gamesize, result);
}

// Returns true when no rule is broken, which an unfinished board can satisfy; result is then left
// untouched. Row i is tested before column i, and the first broken line ends the search.
bool linesCheck(const TLines& rowLines, const TLines& columnLines, int size, TCheckResult& result)
{
    for (int i = 1; i <= size; ++i) {
        for (const TOrientation orientation : {orRow, orColumn}) {
            const TLine& line = (orientation == orRow ? rowLines : columnLines)[i];
            const std::uint8_t c = lineCheck(line.value, line.known, size);
            if (c != 0) {
                result.orientation = orientation;
                result.line = narrow<std::uint8_t>(i);
                result.code = static_cast<TCheckCode>(c & 3);
                return false;
            }
        }
    }
    // Equal lines are sought only after every line has passed on its own, and columns only when no
    // two rows match, so a row pair in result is not overwritten.
    return !findEqualLines(rowLines, size, orRow, result) && !findEqualLines(columnLines, size, orColumn, result);
}

bool gridCheck(const Grid& puzzle, TCheckResult& result)
{
    const std::array<TLine, maxGameSize> gridColumnLines = gridColumns(puzzle);
    TLines rowLines;
    TLines columnLines;
    for (int i = 1; i <= puzzle.size; ++i) {
        // The grid counts its lines from 0, TLines from 1.
        rowLines[i] = puzzle.rows.at(narrow<std::size_t>(i - 1));
        columnLines[i] = gridColumnLines.at(narrow<std::size_t>(i - 1));
    }
    return linesCheck(rowLines, columnLines, puzzle.size, result);
}

bool isComplete(const TBoard& b)
{
    for (int i = 1; i <= b.gamesize; ++i) {
        // Tests filling alone: a full board that breaks a rule is complete too.
        if (b.rows[i].known != b.fullmask || b.columns[i].known != b.fullmask) {
            return false;
        }
    }
    return true;
}

}  // namespace binp_unit
