// The rule check: the first rule that the board breaks, read from the line words alone.
#pragma once

#include <cstdint>

#include "board.h"
#include "grid.h"

namespace binp_unit {

enum TCheckCode : std::uint8_t {
    ccThreeZeros = 0,     // "000 detected"
    ccThreeOnes = 1,      // "111 detected"
    ccTooManyZeros = 2,   // "too many zeros"
    ccTooManyOnes = 3,    // "too many ones"
    ccDuplicateLines = 4  // two complete lines of one orientation are equal
};

struct TCheckResult {
    TOrientation orientation = orRow;  // in a row (or two rows) or a column (or two columns)
    std::uint8_t line = 0;         // the line; for ccDuplicateLines the lower of the two equal lines
    std::uint8_t line2 = 0;        // ccDuplicateLines only: the higher of the two; never written otherwise
    TCheckCode code = ccThreeZeros;
    friend constexpr bool operator==(const TCheckResult&, const TCheckResult&) = default;
};

// 0 when a line of size cells (0 to 16) breaks neither the rule of three nor the
// counts, else 128 + the code (ccThreeZeros to ccTooManyOnes). An empty cell ends a run; the first run of three met
// from cell 1 decides, and the counts, over every filled cell, are tested only for a
// line without such a run, zeros before ones. Bits at size and above are not looked at.
std::uint8_t lineCheck(std::uint16_t value, std::uint16_t known, int size);

// True: no rule broken, result untouched. False: result names the first broken rule
// (row 1, column 1, row 2, ... for codes 0-3; then equal rows; then equal columns).
bool boardCheck(const TBoard& b, TCheckResult& result);

// boardCheck over lines 1 to size of rowLines and columnLines instead of a board's.
bool linesCheck(const TLines& rowLines, const TLines& columnLines, int size, TCheckResult& result);

// boardCheck over the cells of puzzle, which need not be a board's.
bool gridCheck(const Grid& puzzle, TCheckResult& result);

// True when every row and every column of b's size is complete.
bool isComplete(const TBoard& b);

}  // namespace binp_unit
