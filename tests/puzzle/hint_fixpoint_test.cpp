// The closure of a board under the two hint strategies: what it fills, when it needs
// the twin line, and the boards it calls broken.
#include <gtest/gtest.h>

#include <string>

#include "grid_pictures.h"
#include "puzzle/hint_fixpoint.h"

using namespace binp_unit;

namespace {

struct FixpointCase {
    std::string name;
    Grid puzzle;
    Closure closure;
    bool twinUsed;
    Grid board;  // the board the closure ends on; only compared when not broken
};

TEST(HintFixpoint, FillsWhatTheStrategiesFillAndStopsAtABrokenRule)
{
    const FixpointCase cases[] = {
        {"line completion alone", gridPicture({"0...", "....", ".00.", "00.."}), Closure::complete, false,
         gridPicture({"0110", "1100", "1001", "0011"})},
        {"only the twin line starts it", gridPicture({"0101", "1010", "01..", "10.."}), Closure::complete, true,
         gridPicture({"0101", "1010", "0110", "1001"})},
        {"an empty board gives nothing", gridPicture({"......", "......", "......", "......", "......", "......"}),
         Closure::stuck, false, gridPicture({"......", "......", "......", "......", "......", "......"})},
        {"a line stuck between two pairs", gridPicture({"1..1", "....", "....", "...."}), Closure::stuck, false,
         gridPicture({"1001", "....", "....", "...."})},
        {"a row that no valid line agrees with",
         gridPicture({"00.11.", "......", "......", "......", "......", "......"}), Closure::broken, false, {}},
        {"two equal complete rows", gridPicture({"0101", "0101", "....", "...."}), Closure::broken, false, {}},
        {"line completion copying a complete row", gridPicture({"1001", "1..1", "....", "...."}), Closure::broken,
         false, {}},
    };
    for (const FixpointCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HintFixpoint found = hintFixpoint(c.puzzle);
        EXPECT_EQ(found.closure, c.closure);
        EXPECT_EQ(found.twinUsed, c.twinUsed);
        if (c.closure != Closure::broken) {
            EXPECT_EQ(puzzleText(found.board), puzzleText(c.board));
        }
    }
}

}  // namespace
