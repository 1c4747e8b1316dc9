// The bytes pass the header's checks before the decoder sees them; a screenshot's
// coloured squares are looked for first, as a printed grid's lines are found in them
// too, and a printed grid after.
#include "picture_reading.h"

#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "picture_reading/cell_reading.h"
#include "picture_reading/colour_squares.h"
#include "picture_reading/grid_finding.h"
#include "picture_reading/picture_gate.h"

namespace picture_reading {

namespace {

// A 12-megapixel photo and a little more is decoded whole.
constexpr std::uint64_t largestWholeJpeg = 16'000'000;

bool isGameSize(int size)
{
    return size >= 4 && size <= 14 && size % 2 == 0;
}

std::string sizeWords(int size)
{
    return std::to_string(size) + " x " + std::to_string(size);
}

// The digits of a printed grid.
Reading readDigitCells(const FoundGrid& grid)
{
    std::vector<CellReading> cells;
    for (int row = 0; row < grid.size; ++row) {
        for (int column = 0; column < grid.size; ++column) {
            cells.push_back(readDigitCell(grid.board, column, row));
        }
    }
    settleDoubts(cells);
    Reading reading{grid.size, {}, {}};
    for (std::size_t at = 0; at < cells.size(); ++at) {
        reading.digits.push_back(cells[at].digit);
        if (cells[at].unsure) {
            reading.unsure.push_back(static_cast<int>(at));
        }
    }
    return reading;
}

ReadOutcome ofSize(Reading reading, int size)
{
    if (size != 0 && reading.size != size) {
        return {std::nullopt, "the picture shows a " + sizeWords(reading.size) + " board, not " + sizeWords(size)};
    }
    if (!isGameSize(reading.size)) {
        return {std::nullopt, "the picture shows a " + sizeWords(reading.size) +
                                  " grid; Tavrel plays 4, 6, 8, 10, 12 and 14 cells a side"};
    }
    return {std::move(reading), {}};
}

ReadOutcome readCheckedPicture(std::string_view bytes, int size)
{
    std::string problem;
    const std::optional<PictureHeader> header = pictureHeader(bytes, problem);
    if (!header) {
        return {std::nullopt, problem};
    }
    // The decoders' own warnings would reach the terminal past our one line.
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    const cv::Mat encoded(1, static_cast<int>(bytes.size()), CV_8U, const_cast<char*>(bytes.data()));
    // A large scan's JPEG is decoded at half its size, which its coding gives for
    // little work: a grid is found as well in the 9 megapixels left of 35 as in a
    // photo's 12, in far less memory.
    const std::uint64_t pixels = std::uint64_t{header->width} * header->height;
    const bool halved = header->format == PictureFormat::jpeg && pixels > largestWholeJpeg;
    const cv::Mat picture = cv::imdecode(encoded, halved ? cv::IMREAD_REDUCED_COLOR_2 : cv::IMREAD_COLOR);
    const std::uint64_t expected =
        halved ? std::uint64_t{(header->width + 1) / 2} * ((header->height + 1) / 2) : pixels;
    if (picture.empty() || std::uint64_t{static_cast<std::uint32_t>(picture.cols)} *
                                   static_cast<std::uint32_t>(picture.rows) !=
                               expected) {
        return {std::nullopt, header->format == PictureFormat::png ? "a damaged PNG picture" : "a damaged JPEG picture"};
    }
    // Squares of a size that is not the board's may be a picture's pattern: the
    // printed grid has its say before they are taken as the board.
    std::optional<Reading> squares = readColourSquares(picture);
    if (squares && (size == 0 ? isGameSize(squares->size) : squares->size == size)) {
        return {std::move(squares), {}};
    }
    cv::Mat gray;
    cv::cvtColor(picture, gray, cv::COLOR_BGR2GRAY);
    if (const std::optional<FoundGrid> grid = findGrid(gray, size)) {
        return ofSize(readDigitCells(*grid), size);
    }
    if (squares) {
        return ofSize(std::move(*squares), size);
    }
    return {std::nullopt, size != 0 ? "no grid of " + sizeWords(size) + " cells in the picture"
                                    : "no puzzle grid in the picture"};
}

}  // namespace

ReadOutcome readPicture(std::string_view bytes, int size)
{
    // The library reports a picture it cannot work on (a decoder's refusal, memory it
    // cannot have) by an exception: the picture is refused, the program goes on.
    try {
        return readCheckedPicture(bytes, size);
    } catch (const cv::Exception&) {
        return {std::nullopt, "a picture that cannot be read"};
    }
}

}  // namespace picture_reading
