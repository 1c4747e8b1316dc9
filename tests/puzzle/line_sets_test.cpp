// The sets of valid lines behind the solver: every size's table holds the valid lines
// in ascending order, and the sets of each cell split it by the cell's digit.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "puzzle/line_sets.h"

using namespace binp_unit;
using namespace binp_unit::line_sets;

TEST(LineSets, EveryEntryIsAValidLineInAscendingOrderAndEachCellSplitsThemByItsDigit)
{
    for (int size = 4; size <= maxGameSize; size += 2) {
        SCOPED_TRACE(size);
        const LineTable& table = lineTable(size);
        std::vector<std::uint16_t> valid;
        for (unsigned v = 0; v < (1u << size); ++v) {
            if (isValidLine(narrow<std::uint16_t>(v), size)) {
                valid.push_back(narrow<std::uint16_t>(v));
            }
        }
        ASSERT_EQ(table.count, static_cast<int>(valid.size()));
        EXPECT_EQ(setSize(table.every), table.count);
        for (int entry = 0; entry < table.count; ++entry) {
            ASSERT_EQ(table.lines[entry], valid[static_cast<std::size_t>(entry)]) << "entry " << entry;
            ASSERT_TRUE(holdsEntry(table.every, entry));
            for (int cell = 0; cell < size; ++cell) {
                const bool one = ((table.lines[entry] >> cell) & 1) != 0;
                EXPECT_EQ(holdsEntry(table.withOne[cell], entry), one) << "entry " << entry << " cell " << cell;
                EXPECT_EQ(holdsEntry(table.withZero[cell], entry), !one) << "entry " << entry << " cell " << cell;
            }
        }
        EXPECT_FALSE(holdsEntry(table.every, table.count));
    }
}
