// Printed boards photographed: leaning away up to 25 degrees, turned up to 15, blurred,
// noisy, in a shadow, saved as JPEG at quality 40, alone and all at once. The reading
// may doubt a cell, but a board read wrong must say so: a cell marked unsure, or givens
// that leave no solution, which the check panel reports.
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "board_pictures.h"
#include "picture_reading/picture_reading.h"
#include "puzzle/solver.h"
#include "reading_checks.h"

using namespace board_pictures;

namespace {

struct PhotoCase {
    const char* name;
    Photo photo;
};

// The values follow Photo's fields: tilt, rotation, blur, noise, shadow, JPEG quality, scale. The
// first seven cases change one thing each, the last two combine them. Where quality isn't the
// subject it is 90, so every case goes through JPEG.
const PhotoCase photoCases[] = {
    {"leaning 25 degrees", {25, 0, 0, 0, false, 90, 1}},
    {"turned 15 degrees", {0, 15, 0, 0, false, 90, 1}},
    {"turned back 12 degrees", {0, -12, 0, 0, false, 90, 1}},
    {"blurred", {0, 0, 1.5, 0, false, 90, 1}},
    {"noisy", {0, 0, 0, 12, false, 90, 1}},
    {"in a shadow", {0, 0, 0, 0, true, 90, 1}},
    {"at JPEG quality 40", {0, 0, 0, 0, false, 40, 1}},
    {"all at once", {20, 10, 1.2, 8, true, 40, 1}},
    {"all at once, taken large", {15, -8, 2.0, 6, true, 40, 2.5}},
};

const PrintStyle faces[] = {
    {"Liberation Sans", false, ZeroMark::none, 40, 1.5, 3, false},
    {"Liberation Serif", true, ZeroMark::dot, 36, 1.5, 3, true},
    {"Liberation Mono", false, ZeroMark::slash, 40, 2, 4, false},
};

// Summed over all cases, faces and sizes, so the limits at the end apply to the whole run and not
// to a single case.
struct Tally {
    int cells = 0;
    int cellsRight = 0;
    int boards = 0;
    int boardsRight = 0;
};

TEST(Photos, NearlyEveryCellRightAndNoWrongBoardUnmarked)
{
    Tally tally;
    std::uint64_t seed = 1;
    for (const PhotoCase& photoCase : photoCases) {
        for (const PrintStyle& face : faces) {
            for (const int size : {6, 10, 14}) {
                SCOPED_TRACE(std::string(photoCase.name) + ", " + face.family + ", " + std::to_string(size));
                // The puzzle and its noise share a seed, which then moves on, so each board has
                // its own. A case, face or size inserted in the lists changes the puzzles of all
                // that come after it.
                const binp_unit::Grid puzzle = reading_checks::puzzleOfSize(size, seed);
                const std::string bytes = photographed(printedBoard(puzzle, face), photoCase.photo, seed++);
                const picture_reading::ReadOutcome outcome = picture_reading::readPicture(bytes);
                ++tally.boards;
                tally.cells += size * size;
                // A photo without a reading, or with the wrong size, ends the whole test here. The
                // size must match before the digits are compared, since they are indexed by the
                // expected positions.
                ASSERT_TRUE(outcome.reading) << outcome.problem;
                ASSERT_EQ(outcome.reading->size, size);
                const std::vector<std::int8_t> expected = digitsOf(puzzle);
                int right = 0;
                for (std::size_t at = 0; at < expected.size(); ++at) {
                    // A cell marked unsure still counts as right if its digit is.
                    right += outcome.reading->digits[at] == expected[at] ? 1 : 0;
                }
                tally.cellsRight += right;
                const bool boardRight = right == size * size;
                tally.boardsRight += boardRight ? 1 : 0;
                // A wrong board with no cell marked has one excuse left: its givens contradict
                // each other. The digits are put back into an empty grid to find out.
                if (!boardRight && outcome.reading->unsure.empty()) {
                    binp_unit::Grid read{size, {}};
                    for (int cell = 0; cell < size * size; ++cell) {
                        // Turns a running index into coordinates from 1: in a board of 6, cell 13
                        // is column 2, row 3.
                        binp_unit::setCellDigit(read, cell % size + 1, cell / size + 1,
                                                outcome.reading->digits[static_cast<std::size_t>(cell)]);
                    }
                    // One solution is enough to condemn the reading, so the limit is 1.
                    EXPECT_EQ(binp_unit::countSolutions(read, 1).count, 0U) << "a wrong board, and nothing says so";
                }
            }
        }
    }
    const std::string figures = std::to_string(tally.cellsRight) + " of " + std::to_string(tally.cells) +
                                " cells right, " + std::to_string(tally.boardsRight) + " of " +
                                std::to_string(tally.boards) + " boards";
    // Puts the figures in the test report even when the test passes.
    RecordProperty("photos", figures);
    // Whole numbers avoid rounding. The lists give 81 boards with 8964 cells, so at least 8920
    // cells and 77 boards must be right.
    EXPECT_GE(tally.cellsRight * 1000, tally.cells * 995) << figures;
    EXPECT_GE(tally.boardsRight * 100, tally.boards * 95) << figures;
}

}  // namespace

namespace {

// A 600 dpi scan's JPEG, above the 16 megapixels decoded whole, is read at half its size.
TEST(Photos, ALargeScanIsReadAtHalfItsSize)
{
    const binp_unit::Grid puzzle = reading_checks::puzzleOfSize(12, 77);
    cv::Mat page = printedBoard(puzzle, PrintStyle{"Liberation Serif", false, ZeroMark::none, 40, 1.5, 3, false});
    // The board of 12 is drawn at 640 by 720 and becomes 4800 by 5400, about 25.9 million pixels.
    cv::resize(page, page, cv::Size(), 7.5, 7.5, cv::INTER_LINEAR);
    std::vector<unsigned char> jpeg;
    cv::imencode(".jpg", page, jpeg, {cv::IMWRITE_JPEG_QUALITY, 80});
    // Guards the premise: a smaller page would pass without reaching the large-picture path.
    ASSERT_GT(page.total(), 16'000'000U);
    const picture_reading::ReadOutcome outcome = picture_reading::readPicture(std::string(jpeg.begin(), jpeg.end()));
    ASSERT_TRUE(outcome.reading) << outcome.problem;
    EXPECT_EQ(outcome.reading->digits, digitsOf(puzzle));
}

}  // namespace
