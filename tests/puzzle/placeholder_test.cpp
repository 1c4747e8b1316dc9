/*
 * Tests both ends of a CheckedArray indexed from 1 to 14.
 */
#include <gtest/gtest.h>
#include "puzzle/checked.h"
TEST(CheckedArray, RefusesAnIndexOutsideItsRange)
{
    CheckedArray<int, 1, 14> items;
    EXPECT_THROW(items[0], RangeError);
    EXPECT_THROW(items[15], RangeError);
    EXPECT_NO_THROW(items[14]);
}
