// The frame is looked for among the contours of the dark strokes, largest first: a
// page's own frame or another puzzle's edge is a four-cornered frame too, and is passed
// over because no evenly spaced lines cut it from side to side. The lines are found in
// the warped square's ink profiles: a grid line darkens a whole row of the square.
#include "grid_finding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace picture_reading {

namespace {

// The frame is looked for at this size at most: plenty for its corners, and quick.
constexpr int searchSide = 1200;
// The square the candidates are warped to for the line count: their own size, within
// these bounds; the smallest leaves 4 pixels to each of the most cells counted.
constexpr int smallestProbeSide = 96;
constexpr int largestProbeSide = 600;
constexpr int smallestLineCount = 2;
constexpr int largestLineCount = 24;

int oddAtLeast(int value, int least)
{
    value = std::max(value, least);
    return value % 2 == 0 ? value + 1 : value;
}

// Dark strokes white, on black: the threshold follows the light across the picture.
cv::Mat inkOf(const cv::Mat& gray, int block, double offset)
{
    cv::Mat ink;
    cv::adaptiveThreshold(gray, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, oddAtLeast(block, 3),
                          offset);
    return ink;
}

using Quad = std::array<cv::Point2f, 4>;

// Top left, top right, bottom right, bottom left: right for rotations under 45 degrees.
Quad inReadingOrder(const std::vector<cv::Point>& corners)
{
    Quad quad;
    auto by = [&](auto key, bool least) {
        return *std::min_element(corners.begin(), corners.end(), [&](const cv::Point& a, const cv::Point& b) {
            return least ? key(a) < key(b) : key(a) > key(b);
        });
    };
    quad[0] = by([](const cv::Point& p) { return p.x + p.y; }, true);
    quad[1] = by([](const cv::Point& p) { return p.x - p.y; }, false);
    quad[2] = by([](const cv::Point& p) { return p.x + p.y; }, false);
    quad[3] = by([](const cv::Point& p) { return p.x - p.y; }, true);
    return quad;
}

// The four-cornered outlines among the strokes, largest first, in the coordinates of
// a picture scale times the size of the one searched.
std::vector<Quad> frameCandidates(const cv::Mat& ink, double scale)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(ink, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    const double smallest = 0.01 * ink.rows * ink.cols;
    std::vector<std::pair<double, Quad>> found;
    for (const std::vector<cv::Point>& contour : contours) {
        const double area = cv::contourArea(contour);
        if (area < smallest) {
            continue;
        }
        std::vector<cv::Point> hull;
        cv::convexHull(contour, hull);
        std::vector<cv::Point> corners;
        cv::approxPolyDP(hull, corners, 0.03 * cv::arcLength(hull, true), true);
        if (corners.size() != 4 || !cv::isContourConvex(corners)) {
            continue;
        }
        Quad quad = inReadingOrder(corners);
        for (cv::Point2f& corner : quad) {
            corner *= scale;
        }
        found.emplace_back(area, quad);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Frames of one size (a page of puzzles) are taken in reading order: top to bottom,
    // each row left to right.
    if (!found.empty()) {
        const double largest = found.front().first;
        const double rowHeight = 0.5 * std::sqrt(largest) * scale;
        const auto sameSize = std::find_if(found.begin(), found.end(), [&](const auto& f) { return f.first < 0.9 * largest; });
        std::stable_sort(found.begin(), sameSize, [&](const auto& a, const auto& b) {
            const auto rowOf = [&](const Quad& q) { return static_cast<int>(q[0].y / rowHeight); };
            return rowOf(a.second) != rowOf(b.second) ? rowOf(a.second) < rowOf(b.second) : a.second[0].x < b.second[0].x;
        });
    }
    std::vector<Quad> quads;
    for (const auto& candidate : found) {
        const Quad& quad = candidate.second;
        // The outer and inner edge of one frame line: the same frame.
        const double near = 0.02 * scale * (ink.rows + ink.cols);
        const bool seen = std::any_of(quads.begin(), quads.end(), [&](const Quad& kept) {
            return cv::norm(kept[0] - quad[0]) + cv::norm(kept[2] - quad[2]) < near;
        });
        if (!seen) {
            quads.push_back(quad);
        }
    }
    return quads;
}

// The quadrangle of gray warped to a square of side pixels. The picture is first cut
// to the quadrangle and shrunk to about the square's scale, so that the warp's linear
// sampling skips no thin line of a large photo.
cv::Mat warped(const cv::Mat& gray, const Quad& quad, int side)
{
    const cv::Rect bounds = cv::boundingRect(std::vector<cv::Point2f>(quad.begin(), quad.end())) &
                            cv::Rect(0, 0, gray.cols, gray.rows);
    const double shrink = std::min(1.0, 1.5 * side / std::max(bounds.width, bounds.height));
    cv::Mat part;
    cv::resize(gray(bounds), part, cv::Size(), shrink, shrink, cv::INTER_AREA);
    Quad from = quad;
    for (cv::Point2f& corner : from) {
        corner = (corner - cv::Point2f(bounds.tl())) * shrink;
    }
    const std::array<cv::Point2f, 4> square = {cv::Point2f(0, 0), cv::Point2f(side - 1, 0),
                                               cv::Point2f(side - 1, side - 1), cv::Point2f(0, side - 1)};
    cv::Mat board;
    cv::warpPerspective(part, board, cv::getPerspectiveTransform(from.data(), square.data()), cv::Size(side, side),
                        cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return board;
}

// The share of ink in each row (axis 1) or column (axis 0) of the square's middle.
std::vector<double> inkProfile(const cv::Mat& ink, int axis)
{
    cv::Mat sums;
    cv::reduce(ink, sums, axis, cv::REDUCE_AVG, CV_64F);
    std::vector<double> profile(sums.begin<double>(), sums.end<double>());
    for (double& share : profile) {
        share /= 255;
    }
    return profile;
}

double peakNear(const std::vector<double>& profile, double at, double reach)
{
    const int from = std::max(0, static_cast<int>(at - reach));
    const int to = std::min(static_cast<int>(profile.size()) - 1, static_cast<int>(at + reach));
    return from > to ? 0 : *std::max_element(profile.begin() + from, profile.begin() + to + 1);
}

// The weakest of the lines that count cells would draw across a profile, less the
// strongest ink between them; above zero when every line is there. A line that is
// missing ends the look at once: most counts miss their first line.
double lineEvidence(const std::vector<double>& profile, int count)
{
    constexpr double weakestInk = 0.45;
    const double pitch = static_cast<double>(profile.size()) / count;
    double weakestLine = 1;
    for (int line = 1; line < count; ++line) {
        weakestLine = std::min(weakestLine, peakNear(profile, line * pitch, std::max(2.0, 0.1 * pitch)));
        if (weakestLine <= weakestInk) {
            return weakestLine - weakestInk;
        }
    }
    double strongestGap = 0;
    for (int cell = 0; cell < count; ++cell) {
        strongestGap = std::max(strongestGap, peakNear(profile, (cell + 0.5) * pitch, 0.15 * pitch));
    }
    return std::min(weakestLine - weakestInk, weakestLine - strongestGap - 0.15);
}

// The cells along the side of the probe square, or 0 when no even spacing of lines cuts
// it in both directions. The largest count wins, as every line of a grid of 6 is also a
// line of a grid of 12 half as often.
int cellCount(const cv::Mat& probe, int size)
{
    const cv::Mat ink = inkOf(probe, probe.cols / 30, 10);
    const std::vector<double> rows = inkProfile(ink, 1);
    const std::vector<double> columns = inkProfile(ink, 0);
    auto fits = [&](int count) { return lineEvidence(rows, count) > 0 && lineEvidence(columns, count) > 0; };
    if (size != 0) {
        return fits(size) ? size : 0;
    }
    for (int count = largestLineCount; count >= smallestLineCount; --count) {
        if (fits(count)) {
            return count;
        }
    }
    return 0;
}

}  // namespace

std::optional<FoundGrid> findGrid(const cv::Mat& gray, int size)
{
    const double shrink = std::min(1.0, static_cast<double>(searchSide) / std::max(gray.rows, gray.cols));
    cv::Mat small;
    cv::resize(gray, small, cv::Size(), shrink, shrink, cv::INTER_AREA);
    cv::GaussianBlur(small, small, cv::Size(3, 3), 0);
    const cv::Mat ink = inkOf(small, std::max(small.rows, small.cols) / 40, 8);
    const std::vector<Quad> candidates = frameCandidates(ink, 1 / shrink);
    constexpr std::size_t candidatesTried = 8;
    for (std::size_t tried = 0; tried < std::min(candidatesTried, candidates.size()); ++tried) {
        const Quad& quad = candidates[tried];
        const double side = std::max(cv::norm(quad[1] - quad[0]), cv::norm(quad[3] - quad[0]));
        const int probeSide = std::clamp(static_cast<int>(side), smallestProbeSide, largestProbeSide);
        const int count = cellCount(warped(gray, quad, probeSide), size);
        if (count != 0) {
            return FoundGrid{count, warped(gray, quad, count * warpedCellPixels)};
        }
    }
    return std::nullopt;
}

}  // namespace picture_reading
