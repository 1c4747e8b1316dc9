// The rule check over the line words: one scan per line for the rule of three and the
// counts, then word comparisons of complete lines. Reads no cell and allocates nothing,
// since it runs after every click.
#include "rule_check.h"

#include "board.h"

namespace binp_unit {

namespace {

constexpr std::uint8_t brokenBy(TCheckCode code) { return static_cast<std::uint8_t>(128 + code); }

// First pair k < l of complete lines 1..gamesize with equal values.
bool findEqualLines(const TLines& lines, TOrientation orientation, TCheckResult& result)
{
    for (int k = 1; k < gamesize; ++k) {
        if (lines[k].known != fullmask) {
            continue;
        }
        for (int l = k + 1; l <= gamesize; ++l) {
            if (lines[l].known == fullmask && lines[l].value == lines[k].value) {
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
    if (zeros > half) {
        return brokenBy(ccTooManyZeros);
    }
    if (ones > half) {
        return brokenBy(ccTooManyOnes);
    }
    return 0;
}

std::uint8_t lineCheck(std::uint16_t value, std::uint16_t known)
{
    return lineCheck(value, known, gamesize);
}

bool boardCheck(TCheckResult& result)
{
    for (int i = 1; i <= gamesize; ++i) {
        for (const TOrientation orientation : {orRow, orColumn}) {
            const TLine& line = (orientation == orRow ? rows : columns)[i];
            const std::uint8_t c = lineCheck(line.value, line.known);
            if (c != 0) {
                result.orientation = orientation;
                result.line = narrow<std::uint8_t>(i);
                result.code = static_cast<TCheckCode>(c & 3);
                return false;
            }
        }
    }
    return !findEqualLines(rows, orRow, result) && !findEqualLines(columns, orColumn, result);
}

bool isComplete()
{
    for (int i = 1; i <= gamesize; ++i) {
        if (rows[i].known != fullmask || columns[i].known != fullmask) {
            return false;
        }
    }
    return true;
}

}  // namespace binp_unit
