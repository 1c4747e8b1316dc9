// The coloured squares come first, because a saturated colour stands out of any
// ground; their side gives the size of every square and the gap around them the
// ground's colour. Then every square that differs from the ground, the empty cells'
// too, is a cell when it has that side; the rows and columns they stand in are the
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
        const bool square = std::min(box.width, box.height) >= 6 && std::abs(box.width - box.height) * 5 <= longer &&
                            stats.at<int>(label, cv::CC_STAT_AREA) * 4 >= box.area() * 3;
        if (square && (side == 0 || std::abs(longer - side) * 5 <= side)) {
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
// least a third of the places have; a place is a run of centres closer than a side.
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
        if (run.size() * 3 >= most) {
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

int nearestPlace(const std::vector<double>& places, double centre, double reach)
{
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (std::abs(places[i] - centre) <= reach) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

struct SquareColour {
    double hue = 0;  // 0 to 180
    double saturation = 0;
};

SquareColour colourOf(const cv::Mat& bgr, const cv::Rect& square)
{
    const cv::Rect middle(square.x + square.width / 4, square.y + square.height / 4, std::max(1, square.width / 2),
                          std::max(1, square.height / 2));
    const cv::Scalar mean = cv::mean(bgr(middle));
    cv::Mat pixel(1, 1, CV_8UC3, cv::Scalar(mean[0], mean[1], mean[2]));
    cv::cvtColor(pixel, pixel, cv::COLOR_BGR2HSV);
    const cv::Vec3b hsv = pixel.at<cv::Vec3b>(0, 0);
    return {static_cast<double>(hsv[0]), static_cast<double>(hsv[1])};
}

double hueDistance(double a, double b)
{
    const double d = std::abs(a - b);
    return std::min(d, 180 - d);
}

}  // namespace

std::optional<Reading> readColourSquares(const cv::Mat& original)
{
    const double shrink = std::min(1.0, static_cast<double>(searchSide) / std::max(original.rows, original.cols));
    cv::Mat bgr;
    cv::resize(original, bgr, cv::Size(), shrink, shrink, cv::INTER_AREA);
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    cv::Mat coloured;
    cv::inRange(hsv, cv::Scalar(0, saturated, 60), cv::Scalar(180, 255, 255), coloured);
    const std::vector<cv::Rect> colouredSquares = squaresOf(coloured, 0);
    if (colouredSquares.size() < 2) {
        return std::nullopt;
    }
    const int side = medianSide(colouredSquares);
    // The ground, just outside the first coloured square of that side.
    const auto first = std::find_if(colouredSquares.begin(), colouredSquares.end(),
                                    [&](const cv::Rect& r) { return std::abs(r.width - side) * 5 <= side; });
    const int gap = std::max(1, side / 20);
    const cv::Point outside(std::max(0, first->x - gap), first->y + first->height / 2);
    const cv::Vec3b ground = bgr.at<cv::Vec3b>(outside);
    cv::Mat difference;
    cv::absdiff(bgr, cv::Scalar(ground[0], ground[1], ground[2]), difference);
    std::vector<cv::Mat> channels;
    cv::split(difference, channels);
    cv::Mat unlikeGround = cv::max(cv::max(channels[0], channels[1]), channels[2]) > 14;
    const std::vector<cv::Rect> squares = squaresOf(unlikeGround, side);

    std::vector<double> xs;
    std::vector<double> ys;
    for (const cv::Rect& square : squares) {
        xs.push_back(square.x + square.width / 2.0);
        ys.push_back(square.y + square.height / 2.0);
    }
    const std::vector<double> columns = standingPlaces(xs, side);
    const std::vector<double> rows = standingPlaces(ys, side);
    if (columns.size() != rows.size() || !evenlySpaced(columns) || !evenlySpaced(rows)) {
        return std::nullopt;
    }
    const int size = static_cast<int>(columns.size());
    std::vector<const cv::Rect*> cells(static_cast<std::size_t>(size * size), nullptr);
    for (const cv::Rect& square : squares) {
        const int column = nearestPlace(columns, square.x + square.width / 2.0, side / 3.0);
        const int row = nearestPlace(rows, square.y + square.height / 2.0, side / 3.0);
        if (column >= 0 && row >= 0) {
            cells.at(static_cast<std::size_t>(row * size + column)) = &square;
        }
    }
    Reading reading{size, std::vector<std::int8_t>(cells.size(), -1), {}};
    std::array<std::optional<double>, 2> hues;
    for (std::size_t at = 0; at < cells.size(); ++at) {
        if (cells[at] == nullptr) {
            reading.unsure.push_back(static_cast<int>(at));
            continue;
        }
        const SquareColour colour = colourOf(bgr, *cells[at]);
        if (colour.saturation < saturated) {
            if (colour.saturation > saturated / 2) {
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
