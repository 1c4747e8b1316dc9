// Boards as a printer or a screen shows them, with nothing of a camera between: every
// cell is read right and none with doubt, in every face, at every size.
#include <gtest/gtest.h>

#include "board_pictures.h"
#include "picture_reading/picture_reading.h"
#include "puzzle/generator.h"
#include "reading_checks.h"

using namespace board_pictures;

namespace {

TEST(CleanBoards, EveryCellReadInEveryFaceAtEverySize)
{
    const std::vector<PrintStyle> styles = {
        {"Liberation Sans", false, ZeroMark::none, 40, 1.5, 3, false},
        {"Liberation Sans", true, ZeroMark::slash, 36, 1, 4, true},
        {"Liberation Serif", false, ZeroMark::none, 44, 2, 2, false},
        {"Liberation Serif", true, ZeroMark::dot, 30, 1, 3, true},
        {"Liberation Mono", false, ZeroMark::none, 40, 1, 6, false},
        {"Liberation Mono", true, ZeroMark::dot, 50, 2.5, 2.5, false},
    };
    for (const PrintStyle& style : styles) {
        for (const int size : {4, 6, 8, 10, 12, 14}) {
            SCOPED_TRACE(style.family + (style.bold ? " bold, " : ", ") + std::to_string(size));
            const binp_unit::Grid puzzle = reading_checks::puzzleOfSize(size, 1);
            const picture_reading::ReadOutcome outcome =
                picture_reading::readPicture(pngOf(printedBoard(puzzle, style)));
            ASSERT_TRUE(outcome.reading) << outcome.problem;
            EXPECT_EQ(outcome.reading->size, size);
            EXPECT_EQ(outcome.reading->digits, digitsOf(puzzle));
            EXPECT_TRUE(outcome.reading->unsure.empty());
        }
    }
}

}  // namespace
