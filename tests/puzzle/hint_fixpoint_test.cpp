// The closure of a board under the two hint strategies: what it fills, when it needs
// the twin line, and the boards it calls broken.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "grid_pictures.h"
#include "puzzle/hint_fixpoint.h"
#include "puzzle/valid_lines.h"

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

// The memo keeps a few thousand states and pushes old ones out; whatever it keeps or
// drops, and however it completes a new state, every answer must be the pass over the
// table's.
TEST(LineCompletionMemo, AnswersAsThePassOverTheTableDoes)
{
    for (const int size : {4, 10, 14}) {
        for (const NewStates newStates : {NewStates::byPass, NewStates::byHalves}) {
            SCOPED_TRACE(std::to_string(size) + (newStates == NewStates::byHalves ? " by halves" : " by the pass"));
            LineCompletionMemo memo(size, newStates);
            const auto fullmask = static_cast<std::uint16_t>((1u << size) - 1);
            std::mt19937_64 random(static_cast<std::uint64_t>(size));
            std::vector<TLine> lines;
            for (int k = 0; k < 20000; ++k) {
                const auto known = static_cast<std::uint16_t>(random() & fullmask);
                lines.push_back({static_cast<std::uint16_t>(random() & known), known});
            }
            lines.push_back({0, fullmask});
            for (int pass = 0; pass < 2; ++pass) {
                for (const TLine& line : lines) {
                    ASSERT_EQ(memo.complete(line),
                              deduceLine(line.value, line.known, fullmask, validLinesOfSize(size)))
                        << "value " << line.value << ", known " << line.known;
                }
            }
        }
    }
}

}  // namespace
