// Screenshots of an app that shows the digits as coloured squares, with its bar and
// buttons around the board: the first coloured square's colour reads 0, and every cell
// is read, at every size, in other colours, and shrunk and saved as a JPEG.
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "board_pictures.h"
#include "picture_reading/picture_reading.h"
#include "reading_checks.h"

using namespace board_pictures;

namespace {

// The digits as the screenshot's reader gives them: the first given's colour is 0.
std::vector<std::int8_t> asColoursRead(const binp_unit::Grid& puzzle)
{
    std::vector<std::int8_t> digits = digitsOf(puzzle);
    const auto first = std::find_if(digits.begin(), digits.end(), [](std::int8_t d) { return d >= 0; });
    if (first != digits.end() && *first == 1) {
        for (std::int8_t& digit : digits) {
            digit = digit < 0 ? digit : static_cast<std::int8_t>(1 - digit);
        }
    }
    return digits;
}

std::string shrunkJpeg(const cv::Mat& shot)
{
    cv::Mat small;
    cv::resize(shot, small, cv::Size(), 0.8, 0.8, cv::INTER_AREA);
    std::vector<unsigned char> bytes;
    cv::imencode(".jpg", small, bytes, {cv::IMWRITE_JPEG_QUALITY, 80});
    return {bytes.begin(), bytes.end()};
}

TEST(ColourSquares, EveryCellReadTheFirstColourAsZero)
{
    SquareStyle orangeAndBlue;
    SquareStyle redAndTeal;
    redAndTeal.zero = cv::Scalar(60, 60, 220);
    redAndTeal.one = cv::Scalar(160, 160, 30);
    redAndTeal.ground = cv::Scalar(250, 250, 250);
    redAndTeal.empty = cv::Scalar(225, 228, 230);
    redAndTeal.cellPixels = 30;
    redAndTeal.gap = 3;
    std::uint64_t seed = 11;
    for (const SquareStyle& style : {orangeAndBlue, redAndTeal}) {
        for (const int size : {4, 6, 8, 10, 12, 14}) {
            SCOPED_TRACE(std::to_string(size) + " cells, squares of " + std::to_string(style.cellPixels));
            const binp_unit::Grid puzzle = reading_checks::puzzleOfSize(size, seed++);
            const cv::Mat shot = squaresScreenshot(puzzle, style);
            for (const std::string& bytes : {pngOf(shot), shrunkJpeg(shot)}) {
                const picture_reading::ReadOutcome outcome = picture_reading::readPicture(bytes);
                ASSERT_TRUE(outcome.reading) << outcome.problem;
                EXPECT_EQ(outcome.reading->size, size);
                EXPECT_EQ(outcome.reading->digits, asColoursRead(puzzle));
                EXPECT_TRUE(outcome.reading->unsure.empty());
            }
        }
    }
}

}  // namespace
