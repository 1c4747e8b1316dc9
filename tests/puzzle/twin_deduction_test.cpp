// The twin-line deduction over the rows or the columns of boards drawn row by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deduction_pictures.h"

namespace {

using namespace binp_unit;
using namespace deduction_pictures;

// Runs twinDeduction over boards drawn as text, each with the pair of lines it should choose and
// the digits it should give. A complete line and a line with exactly two open cells that agrees
// with it elsewhere form a pair; the open cells then take the opposite digits, since copying would
// make the lines equal. The helpers filled and ones turn the drawn lines into the mask and value
// words that the result holds. The last test covers a size that is refused.
struct TwinCase {
    std::string name;
    std::vector<std::string> rows;  // the board, row 1 first; its size is the row length
    TOrientation orientation;
    int line1;              // the complete line, 0 = no pair
    int line2;              // the line that receives the cells
    std::string deduced;    // line2's deduced cells with their digits, '_' elsewhere
    std::string values;     // the whole values word: the complement of line1
};

// Mirrored along its diagonal, so its columns read the same as its rows and both orientations
// expect the same result.
const std::vector<std::string> board4 = {"0101", "1010", "01__", "10__"};
const std::vector<std::string> board6 = {"__0110", "011010", "100101", "100110", "011001", "__1001"};

// On the first board, row 3 is 01__ and agrees with row 1, 0101, in its first two cells. Copying
// would put 01 in the open ones, so they receive 10, and the values word is the full complement
// 1010. When several pairs exist, the first complete line wins, and then its first partner.
const TwinCase twinCases[] = {
    {"rows 4 and 2 would pair too, but row 1 comes first", board4, orRow, 1, 3, "__10", "1010"},
    {"its columns hold the same digits as its rows", board4, orColumn, 1, 3, "__10", "1010"},
    {"a partner before the complete line", board6, orRow, 4, 1, "01____", "011001"},
    {"columns of the same board", board6, orColumn, 3, 2, "1____0", "101100"},
    {"equal digits at the open cells both turn over", {"0101", "_1_1"}, orRow, 1, 2, "1_1_", "1010"},
    {"of two complete lines agreeing with one partner the first wins",
     {"__10", "0110", "1010", "____"}, orRow, 2, 1, "10__", "1001"},
    {"of two partners of one complete line the first wins", {"0101", "01__", "_1_1", "____"}, orRow, 1, 2,
     "__10", "1010"},
    {"no complete line", {"01__", "10__", "____", "____"}, orRow, 0, 0, "____", "____"},
    {"complete lines without a partner", {"0101", "1010", "____", "____"}, orRow, 0, 0, "____", "____"},
    {"three open cells never pair", {"011010", "0_1_1_", "______", "______", "______", "______"}, orRow, 0, 0,
     "______", "______"},
    {"one open cell never pairs", {"011010", "01101_", "______", "______", "______", "______"}, orRow, 0, 0,
     "______", "______"},
    {"two equal complete lines never pair", {"0101", "0101", "____", "____"}, orRow, 0, 0, "____", "____"},
};

TEST(TwinDeduction, GivesTheOpenCellsOfANearlyFullLineTheDigitsThatAvoidACopy)
{
    // One board serves all the cases, so startBoard has to clear it before the rows of the next
    // case are filled in.
    binp_unit::TBoard b;
    for (const TwinCase& c : twinCases) {
        SCOPED_TRACE(c.name + (c.orientation == orRow ? ", rows" : ", columns"));
        startBoard(b, static_cast<int>(c.rows.front().size()));
        for (std::size_t y = 0; y < c.rows.size(); ++y) {
            fillRow(b, static_cast<int>(y) + 1, c.rows[y]);
        }
        // Starting from values that no case expects shows that each field is written, also when no
        // pair is found and the result has to be zero throughout.
        TDeduction result{.values = 0xFFFF, .mask = 0xFFFF, .line1 = 9, .line2 = 9};
        twinDeduction(b, c.orientation, result);
        EXPECT_EQ(result.line1, c.line1);
        EXPECT_EQ(result.line2, c.line2);
        EXPECT_EQ(result.mask, filled(c.deduced));
        EXPECT_EQ(result.values & result.mask, ones(c.deduced));
        // The values word is compared without the mask as well: it holds the complement in the
        // cells that are already filled, so readers must apply the mask to find the deduced ones.
        EXPECT_EQ(result.values, ones(c.values));
    }
}

TEST(TwinDeduction, SizeBeyondTheBoardThrowsAndLeavesTheResult)
{
    binp_unit::TBoard b;
    startBoard(b, 14);
    // The size is changed directly, after a valid start, so that the deduction itself meets a size
    // it cannot handle.
    b.gamesize = 16;
    // Four different nonzero values make a write to any single field visible after the throw.
    TDeduction result{.values = 1, .mask = 2, .line1 = 3, .line2 = 4};
    const TDeduction before = result;
    EXPECT_THROW(twinDeduction(b, orRow, result), RangeError);
    EXPECT_EQ(result, before);
}

}  // namespace
