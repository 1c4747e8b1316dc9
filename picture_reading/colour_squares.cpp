// The coloured squares come first, because a saturated colour stands out of any
// ground; their side gives the size of every square, and the picture's edges beside
// them the ground's colour. Then every square that differs from the ground, the empty
// cells' too, is a cell when it has that side; the rows and columns they stand in are the
// board, and the app's bars and buttons, of other shapes and places, fall away.
#include "colour_squares.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace picture_reading {

namespace {

constexpr int searchSide = 1200;
constexpr int saturated = 80;
// Grey levels by which a plain square stands out of the ground.
constexpr int groundLikeness = 14;

std::vector<cv::Rect> squaresOf(const cv::Mat& mask, int side)
{
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centres;
    const int count = cv::connectedComponentsWithStats(mask, labels, stats, centres, 4, CV_32S);
    std::vector<cv::Rect> squares;
    for (int label = 1; label < count; ++label) {
        const cv::Rect box(stats.at<int>(label, cv::CC_STAT_LEFT), stats.at<int>(label, cv::CC_STAT_TOP),
                           stats.at<int>(label, cv::CC_STAT_WIDTH), stats.at<int>(label, cv::CC_STAT_HEIGHT));
        const int longer = std::max(box.width, box.height);
        const bool square = std::min(box.width, box.height) >= 6 && std::abs(box.width - box.height) * 10 <= longer &&
                            stats.at<int>(label, cv::CC_STAT_AREA) * 4 >= box.area() * 3;
        if (square && (side == 0 || std::abs(longer - side) * 10 <= side)) {
            squares.push_back(box);
        }
    }
    return squares;
}

int medianSide(std::vector<cv::Rect> squares)
{
    std::nth_element(squares.begin(), squares.begin() + squares.size() / 2, squares.end(),
                     [](const cv::Rect& a, const cv::Rect& b) { return a.width < b.width; });
    return squares[squares.size() / 2].width;
}

// The places along one axis where squares stand, each with as many squares as at
// least half of the places have; a place is a run of centres closer than a side.
std::vector<double> standingPlaces(std::vector<double> centres, int side)
{
    std::sort(centres.begin(), centres.end());
    std::vector<std::vector<double>> runs;
    for (const double centre : centres) {
        if (runs.empty() || centre - runs.back().back() > side / 2.0) {
            runs.emplace_back();
        }
        runs.back().push_back(centre);
    }
    std::size_t most = 0;
    for (const auto& run : runs) {
        most = std::max(most, run.size());
    }
    std::vector<double> places;
    for (const auto& run : runs) {
        if (run.size() * 2 >= most) {
            places.push_back(run[run.size() / 2]);
        }
    }
    return places;
}

// Whether places stand at one pitch, none missing.
bool evenlySpaced(const std::vector<double>& places)
{
    if (places.size() < 2) {
        return false;
    }
    const double pitch = (places.back() - places.front()) / static_cast<double>(places.size() - 1);
    for (std::size_t i = 1; i < places.size(); ++i) {
        if (std::abs(places[i] - places[i - 1] - pitch) > 0.2 * pitch) {
            return false;
        }
    }
    return true;
}

struct SquareColour {
    double hue = 0;  // 0 to 180
    double saturation = 0;
    bool likeGround = false;
};

SquareColour colourOf(const cv::Mat& bgr, const cv::Rect& square, const cv::Vec3b& ground)
{
    const cv::Rect middle(square.x + square.width / 4, square.y + square.height / 4, std::max(1, square.width / 2),
                          std::max(1, square.height / 2));
    const cv::Scalar mean = cv::mean(bgr(middle));
    cv::Mat pixel(1, 1, CV_8UC3, cv::Scalar(mean[0], mean[1], mean[2]));
    cv::cvtColor(pixel, pixel, cv::COLOR_BGR2HSV);
    const cv::Vec3b hsv = pixel.at<cv::Vec3b>(0, 0);
    const double unlike = std::max({std::abs(mean[0] - ground[0]), std::abs(mean[1] - ground[1]),
                                    std::abs(mean[2] - ground[2])});
    return {static_cast<double>(hsv[0]), static_cast<double>(hsv[1]), unlike <= groundLikeness};
}

double hueDistance(double a, double b)
{
    const double d = std::abs(a - b);
    return std::min(d, 180 - d);
}

// The ground that the board stands on: the middle colour of the picture's left and
// right edges at the coloured squares' height, where an app shows its ground.
cv::Vec3b groundBeside(const cv::Mat& bgr, const std::vector<cv::Rect>& squares)
{
    int top = bgr.rows;
    int bottom = 0;
    for (const cv::Rect& square : squares) {
        top = std::min(top, square.y);
        bottom = std::max(bottom, square.y + square.height);
    }
    std::array<std::vector<unsigned char>, 3> channels;
    for (int y = top; y < bottom; ++y) {
        for (const int x : {1, bgr.cols - 2}) {
            const cv::Vec3b pixel = bgr.at<cv::Vec3b>(y, std::clamp(x, 0, bgr.cols - 1));
            for (std::size_t c = 0; c < 3; ++c) {
                channels.at(c).push_back(pixel[static_cast<int>(c)]);
            }
        }
    }
    cv::Vec3b ground;
    for (std::size_t c = 0; c < 3; ++c) {
        std::nth_element(channels[c].begin(), channels[c].begin() + channels[c].size() / 2, channels[c].end());
        ground[static_cast<int>(c)] = channels[c][channels[c].size() / 2];
    }
    return ground;
}

// Where the board's squares stand, and the ground they stand on.
struct Lattice {
    std::vector<double> columns;  // the squares' middles, left to right
    std::vector<double> rows;     // top to bottom
    int side = 0;
    cv::Vec3b ground;
};

std::optional<Lattice> latticeOf(const cv::Mat& bgr)
{
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    cv::Mat coloured;
    cv::inRange(hsv, cv::Scalar(0, saturated, 60), cv::Scalar(180, 255, 255), coloured);
    // A printed page in black and white holds next to no colour: nothing to look for.
    if (cv::countNonZero(coloured) * 200 < coloured.rows * coloured.cols) {
        return std::nullopt;
    }
    const std::vector<cv::Rect> colouredSquares = squaresOf(coloured, 0);
    if (colouredSquares.size() < 2) {
        return std::nullopt;
    }
    Lattice lattice;
    lattice.side = medianSide(colouredSquares);
    lattice.ground = groundBeside(bgr, colouredSquares);
    cv::Mat difference;
    cv::absdiff(bgr, cv::Scalar(lattice.ground[0], lattice.ground[1], lattice.ground[2]), difference);
    std::vector<cv::Mat> channels;
    cv::split(difference, channels);
    cv::Mat unlikeGround = cv::max(cv::max(channels[0], channels[1]), channels[2]) > groundLikeness;
    // A JPEG's ringing about a coloured square may bridge the gap to its neighbours:
    // the plain squares are looked for away from the coloured ones.
    cv::Mat colouredNear;
    cv::dilate(coloured, colouredNear, cv::Mat(), cv::Point(-1, -1), 1);
    unlikeGround.setTo(0, colouredNear);
    std::vector<cv::Rect> squares = squaresOf(unlikeGround, lattice.side);
    for (const cv::Rect& square : colouredSquares) {
        if (std::abs(std::max(square.width, square.height) - lattice.side) * 10 <= lattice.side) {
            squares.push_back(square);
        }
    }
    std::vector<double> xs;
    std::vector<double> ys;
    for (const cv::Rect& square : squares) {
        xs.push_back(square.x + square.width / 2.0);
        ys.push_back(square.y + square.height / 2.0);
    }
    lattice.columns = standingPlaces(xs, lattice.side);
    lattice.rows = standingPlaces(ys, lattice.side);
    if (lattice.columns.size() != lattice.rows.size() || !evenlySpaced(lattice.columns) ||
        !evenlySpaced(lattice.rows)) {
        return std::nullopt;
    }
    return lattice;
}

}  // namespace

std::optional<Reading> readColourSquares(const cv::Mat& original)
{
    const double shrink = std::min(1.0, static_cast<double>(searchSide) / std::max(original.rows, original.cols));
    cv::Mat bgr;
    cv::resize(original, bgr, cv::Size(), shrink, shrink, cv::INTER_AREA);
    const std::optional<Lattice> lattice = latticeOf(bgr);
    if (!lattice) {
        return std::nullopt;
    }
    const int size = static_cast<int>(lattice->columns.size());
    const int side = lattice->side;
    Reading reading{size, std::vector<std::int8_t>(static_cast<std::size_t>(size * size), -1), {}};
    std::array<std::optional<double>, 2> hues;
    for (std::size_t at = 0; at < reading.digits.size(); ++at) {
        const cv::Point centre(static_cast<int>(lattice->columns.at(at % lattice->columns.size())),
                               static_cast<int>(lattice->rows.at(at / lattice->columns.size())));
        const cv::Rect square = cv::Rect(centre.x - side / 2, centre.y - side / 2, side, side) &
                                cv::Rect(0, 0, bgr.cols, bgr.rows);
        const SquareColour colour = colourOf(bgr, square, lattice->ground);
        if (colour.saturation < saturated) {
            // A cell's place that shows the ground, or a colour half gone: something
            // covers the board there.
            if (colour.saturation > saturated / 2 || colour.likeGround) {
                reading.unsure.push_back(static_cast<int>(at));
            }
            continue;
        }
        if (!hues[0]) {
            hues[0] = colour.hue;
        }
        const double toZero = hueDistance(colour.hue, *hues[0]);
        if (!hues[1] && toZero > 25) {
            hues[1] = colour.hue;
        }
        const double toOne = hues[1] ? hueDistance(colour.hue, *hues[1]) : 180;
        reading.digits[at] = toZero <= toOne ? 0 : 1;
        if (std::min(toZero, toOne) > 15) {
            reading.unsure.push_back(static_cast<int>(at));
        }
    }
    return reading;
}

}  // namespace picture_reading
