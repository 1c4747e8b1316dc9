// Pictures of puzzles that the tests draw themselves: a printed board in a font of the
// machine's (cairo and fontconfig), an app's board of coloured squares, and what a
// phone does to a page (perspective, rotation, blur, noise, JPEG, a shadow).
#pragma once

#include <cstdint>
#include <opencv2/core.hpp>
#include <string>
#include <vector>

#include "puzzle/grid.h"

namespace board_pictures {

enum class ZeroMark : std::uint8_t { none, slash, dot };

struct PrintStyle {
    std::string family = "Liberation Sans";
    bool bold = false;
    ZeroMark zeroMark = ZeroMark::none;
    int cellPixels = 40;
    double lineWidth = 1.5;
    double frameWidth = 3;
    bool numbered = false;  // row and column numbers around the grid
};

// The grid printed on a page of its own, a title above it and a line of text below.
cv::Mat printedBoard(const binp_unit::Grid& grid, const PrintStyle& style);

struct SquareStyle {
    cv::Scalar ground{236, 236, 236};  // BGR
    cv::Scalar empty{210, 210, 210};
    cv::Scalar zero{40, 140, 250};  // orange
    cv::Scalar one{220, 120, 30};   // blue
    int cellPixels = 44;
    int gap = 6;
};

// An app's screenshot: a bar with a title above, the board of squares, buttons below.
cv::Mat squaresScreenshot(const binp_unit::Grid& grid, const SquareStyle& style);

struct Photo {
    double tilt = 0;      // degrees the page leans away at its top
    double rotation = 0;  // degrees in the plane
    double blur = 0;      // sigma in pixels
    double noise = 0;     // sigma of grey levels
    bool shadow = false;  // a soft shadow across a third of the page
    int jpegQuality = 0;  // 0 = a PNG
    double scale = 1;     // the photo's size to the page's
};

// page as the camera would take it, encoded as a JPEG or a PNG; seed draws the noise.
std::string photographed(const cv::Mat& page, const Photo& photo, std::uint64_t seed);

// The PNG of picture.
std::string pngOf(const cv::Mat& picture);

// The digits of grid row by row, as a reading has them.
std::vector<std::int8_t> digitsOf(const binp_unit::Grid& grid);

}  // namespace board_pictures
