// What is no puzzle's picture: no picture at all, a truncated or damaged one, one that
// would decode to more than 50 megapixels (refused from its header, before a byte is
// decoded), and pictures of something else. Each ends in one line of problem.
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "board_pictures.h"
#include "picture_reading/picture_reading.h"
#include "reading_checks.h"

using namespace board_pictures;

namespace {

// The bytes are copied by iterator range, so zero bytes inside the JPEG stay in the string.
std::string jpegOf(const cv::Mat& picture)
{
    std::vector<unsigned char> bytes;
    cv::imencode(".jpg", picture, bytes);
    return {bytes.begin(), bytes.end()};
}

// The highest byte comes first, as PNG stores its numbers: 100000 is 0x000186A0 and gives 00 01 86
// A0. The braces build the string from four chars, so a zero byte counts like any other.
std::string bigEndian32(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A PNG's signature, header and end, and nothing to decode: what a bomb's header says.
std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    // The 13 is the length of the header's data: four bytes of width, four of height and the five
    // that follow. Those five include zero bytes, so the string is given its length; without it,
    // it would end at the first zero.
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + "IHDR" + bigEndian32(width) + bigEndian32(height) +
           std::string("\x08\x02\x00\x00\x00", 5) + bigEndian32(0) + bigEndian32(0) + "IEND" + bigEndian32(0xAE426082);
}

// jpeg with the size in its frame header set to width x height.
std::string resizedJpegHeader(std::string jpeg, std::uint16_t width, std::uint16_t height)
{
    // The frame marker is followed by two bytes of length and one of precision, so the height
    // starts at offset 5 and the width at 7, each high byte first: 60000 is 0xEA60 and is written
    // EA 60. The jpeg passed in must hold this marker.
    const std::size_t frame = jpeg.find("\xFF\xC0");
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width);
    return jpeg;
}

// Flips bits in 64 bytes from a third of the way in. The XOR value is not zero, so each of them
// changes, while the length and the end stay as they were: the picture is damaged, not truncated.
// It needs at least 95 bytes, as 95 / 3 + 64 = 95.
std::string withDamagedMiddle(std::string bytes)
{
    for (std::size_t at = bytes.size() / 3; at < bytes.size() / 3 + 64; ++at) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
    }
    return bytes;
}

TEST(BadPictures, EachRefusedWithItsProblem)
{
    const binp_unit::Grid puzzle = reading_checks::puzzleOfSize(8, 5);
    const cv::Mat page = printedBoard(puzzle, PrintStyle{});
    const std::string png = pngOf(page);
    const std::string jpeg = jpegOf(page);
    binp_unit::Grid nine{9, {}};
    struct Case {
        const char* name;
        std::string bytes;
        // The size asked for; with 0 the reader finds it itself, as the grid of 9 shows.
        int size;
        std::string problem;
    };
    const Case cases[] = {
        {"nothing", "", 0, "not a PNG or JPEG picture"},
        {"a puzzle as text", "0..1\n....\n....\n1..0\n", 0, "not a PNG or JPEG picture"},
        {"a PDF", "%PDF-1.5\n", 0, "not a PNG or JPEG picture"},
        {"a PNG cut in half", png.substr(0, png.size() / 2), 0, "a truncated PNG picture"},
        {"a PNG's signature alone", png.substr(0, 8), 0, "a truncated PNG picture"},
        {"a PNG without its last bytes", png.substr(0, png.size() - 1), 0, "a truncated PNG picture"},
        {"a JPEG cut in half", jpeg.substr(0, jpeg.size() / 2), 0, "a truncated JPEG picture"},
        {"a JPEG's start alone", jpeg.substr(0, 3), 0, "a truncated JPEG picture"},
        {"a PNG bomb", pngHeaderOnly(100'000, 100'000), 0, "100000 x 100000 pixels: more than 50 megapixels"},
        {"a PNG of the widest", pngHeaderOnly(0xFFFFFFFF, 0xFFFFFFFF), 0,
         "4294967295 x 4294967295 pixels: more than 50 megapixels"},
        {"a PNG of no pixels", pngHeaderOnly(0, 10), 0, "a PNG picture without a size"},
        {"a JPEG bomb", resizedJpegHeader(jpeg, 60000, 60000), 0, "60000 x 60000 pixels: more than 50 megapixels"},
        {"a damaged PNG", withDamagedMiddle(png), 0, "a damaged PNG picture"},
        {"a white page", pngOf(cv::Mat(600, 400, CV_8UC3, cv::Scalar::all(255))), 0, "no puzzle grid in the picture"},
        {"a noisy page", [] {
             cv::Mat noise(500, 500, CV_8UC3);
             cv::randu(noise, 0, 255);
             return pngOf(noise);
         }(), 0, "no puzzle grid in the picture"},
        {"a grid of 9", pngOf(printedBoard(nine, PrintStyle{})), 0,
         "the picture shows a 9 x 9 grid; Tavrel plays 4, 6, 8, 10, 12 and 14 cells a side"},
        {"a grid of 8 asked for as 10", png, 10, "no grid of 10 x 10 cells in the picture"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const picture_reading::ReadOutcome outcome = picture_reading::readPicture(each.bytes, each.size);
        // EXPECT rather than ASSERT, so a failing case still has its problem compared and the
        // later cases still run.
        EXPECT_FALSE(outcome.reading);
        EXPECT_EQ(outcome.problem, each.problem);
    }
}

TEST(BadPictures, AGridOfEightIsReadWhenItsSizeIsSaid)
{
    const binp_unit::Grid puzzle = reading_checks::puzzleOfSize(8, 5);
    const picture_reading::ReadOutcome outcome =
        picture_reading::readPicture(pngOf(printedBoard(puzzle, PrintStyle{})), 8);
    // ASSERT, because the next line dereferences the reading.
    ASSERT_TRUE(outcome.reading) << outcome.problem;
    EXPECT_EQ(outcome.reading->digits, digitsOf(puzzle));
}

}  // namespace
