// Checked indexing and narrowing: a violation throws before anything is written.
#include <gtest/gtest.h>

#include <cstdint>

#include "puzzle_fixture.h"
#include "puzzle/checked.h"

using Checked = PuzzleTest;

TEST_F(Checked, ArrayRefusesAnIndexOutsideItsRangeAndKeepsItsItems)
{
    // The bounds are inclusive and start at 1, so 0 and 15 are the nearest indices outside.
    CheckedArray<int, 1, 14> items;
    items.fill(7);
    for (const int index : {0, 15, -1}) {
        SCOPED_TRACE(index);
        // The index is checked before the assignment can run, so all items must still be 7
        // afterwards.
        EXPECT_THROW(items[index] = 1, RangeError);
    }
    for (const int item : items) {
        EXPECT_EQ(item, 7);
    }
    items[1] = 1;
    items[14] = 14;
    // Index 1 is stored at offset 0, and index 14 at offset 13.
    EXPECT_EQ(items.data()[0], 1);
    EXPECT_EQ(items.data()[13], 14);
}

TEST_F(Checked, NarrowRefusesAValueThatDoesNotFit)
{
    // A plain cast would wrap silently: 256 to 0, and -1 to 255.
    EXPECT_THROW(narrow<std::uint8_t>(256), RangeError);
    EXPECT_THROW(narrow<std::uint8_t>(-1), RangeError);
    EXPECT_THROW(narrow<std::uint16_t>(65536), RangeError);
    EXPECT_EQ(narrow<std::uint8_t>(255), 255);
    EXPECT_EQ(narrow<std::uint16_t>(65535u), 65535);
}
