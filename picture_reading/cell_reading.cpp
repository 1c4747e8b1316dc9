// A cell is read inside a margin that keeps the grid lines out, from its ink as the
// adaptive threshold leaves it. The margin is wide enough for a warp a few pixels off
// and for thick lines; a digit is never that close to its cell's edge.
#include "cell_reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "picture_reading/grid_finding.h"

namespace picture_reading {

namespace {

constexpr int margin = warpedCellPixels * 16 / 100;

// Below this share of the inside, the ink is specks; above the upper, a digit.
constexpr double specks = 0.025;
constexpr double surelyInk = 0.05;

struct DigitShape {
    cv::Rect box;             // in the cell's inside
    double holeShare = 0;     // of the box, the holes that the strokes enclose
    int crossings = 0;        // strokes that a line across the box's middle meets
    double crossedShare = 0;  // of the box's width, the ink on that line
};

// The strokes that make the digit: pieces whose middle lies well inside the cell, so
// that a stub of grid line at an edge is left out.
cv::Mat digitStrokes(const cv::Mat& ink)
{
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centres;
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centres, 8, CV_32S);
    cv::Mat kept = cv::Mat::zeros(ink.size(), CV_8U);
    const double least = 0.01 * ink.rows * ink.cols;
    for (int label = 1; label < count; ++label) {
        const double x = centres.at<double>(label, 0) / ink.cols;
        const double y = centres.at<double>(label, 1) / ink.rows;
        const bool central = x > 0.15 && x < 0.85 && y > 0.15 && y < 0.85;
        if (central && stats.at<int>(label, cv::CC_STAT_AREA) >= least) {
            kept.setTo(255, labels == label);
        }
    }
    return kept;
}

// The strokes met on one row of digit, and the ink on it.
std::pair<int, int> crossingsOf(const cv::Mat& digit, int row)
{
    int strokes = 0;
    int ink = 0;
    bool inStroke = false;
    for (int x = 0; x < digit.cols; ++x) {
        const bool inked = digit.at<unsigned char>(row, x) != 0;
        strokes += inked && !inStroke ? 1 : 0;
        ink += inked ? 1 : 0;
        inStroke = inked;
    }
    return {strokes, ink};
}

DigitShape shapeOf(const cv::Mat& strokes)
{
    DigitShape shape;
    shape.box = cv::boundingRect(strokes);
    if (shape.box.area() == 0) {
        return shape;
    }
    const cv::Mat digit = strokes(shape.box);
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(digit.clone(), contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (hierarchy[i][3] >= 0) {  // a hole's outline has a parent
            shape.holeShare += cv::contourArea(contours[i]) / shape.box.area();
        }
    }
    // Three rows about the middle, the one that meets the most strokes counting: a
    // slash or a dot may cover one of them.
    for (const int row : {shape.box.height * 2 / 5, shape.box.height / 2, shape.box.height * 3 / 5}) {
        const auto [met, ink] = crossingsOf(digit, row);
        if (met > shape.crossings) {
            shape.crossings = met;
            shape.crossedShare = static_cast<double>(ink) / shape.box.width;
        }
    }
    return shape;
}

// The cell's inside read at one strictness of the threshold.
CellReading readAtOffset(const cv::Mat& inside, int offset)
{
    // Each cell has a threshold of its own, so that a shadow's edge across the grid
    // darkens no cell into a digit.
    cv::Mat ink;
    cv::adaptiveThreshold(inside, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV,
                          warpedCellPixels / 2 | 1, offset);
    const cv::Mat strokes = digitStrokes(ink);
    const double inkShare = cv::countNonZero(strokes) / static_cast<double>(strokes.total());
    if (inkShare < specks) {
        return {};
    }
    const DigitShape shape = shapeOf(strokes);
    const bool faint = inkShare < surelyInk || shape.box.height < inside.rows / 3;
    // A 0 encloses a hole and a line across its middle meets it twice (a slashed 0
    // thrice); a 1 encloses none, and that line meets its stem alone.
    const bool zeroSigns = shape.holeShare >= 0.05 && shape.crossings >= 2;
    const bool oneSigns = shape.holeShare < 0.02 && shape.crossings == 1 && shape.crossedShare < 0.6;
    const double aspect = static_cast<double>(shape.box.width) / shape.box.height;
    const DigitBuild build{aspect, shape.crossedShare * aspect, inkShare};
    if (zeroSigns || oneSigns) {
        return {static_cast<std::int8_t>(zeroSigns ? 0 : 1), faint, build};
    }
    // Blurred shut or broken open: the signs that are left decide, doubtfully.
    const bool zeroish = shape.holeShare >= 0.03 || shape.crossings >= 2 || shape.crossedShare >= 0.7;
    return {static_cast<std::int8_t>(zeroish ? 0 : 1), true, build};
}

}  // namespace

CellReading readDigitCell(const cv::Mat& board, int column, int row)
{
    const cv::Mat inside = board(cv::Rect(column * warpedCellPixels + margin, row * warpedCellPixels + margin,
                                          warpedCellPixels - 2 * margin, warpedCellPixels - 2 * margin));
    // A blur fills a small hole (a bold 0's, or one with a dot) with grey: a stricter
    // threshold opens it again. The first strictness also decides what is ink at all.
    const CellReading first = readAtOffset(inside, 12);
    if (first.digit < 0 || !first.unsure) {
        return first;
    }
    for (const int offset : {22, 32}) {
        const CellReading stricter = readAtOffset(inside, offset);
        if (stricter.digit >= 0 && !stricter.unsure) {
            return stricter;
        }
    }
    return first;
}

namespace {

// The builds' distance, each measure in its own usual spread.
double buildDistance(const DigitBuild& a, const DigitBuild& b)
{
    return std::hypot((a.aspect - b.aspect) / 0.1, (a.middleWidth - b.middleWidth) / 0.1,
                      (a.inkShare - b.inkShare) / 0.03);
}

DigitBuild meanBuild(const std::vector<DigitBuild>& builds)
{
    DigitBuild mean;
    for (const DigitBuild& build : builds) {
        mean.aspect += build.aspect / static_cast<double>(builds.size());
        mean.middleWidth += build.middleWidth / static_cast<double>(builds.size());
        mean.inkShare += build.inkShare / static_cast<double>(builds.size());
    }
    return mean;
}

// The builds of the 0s and the 1s: of the sure cells when there are both, else two
// groups of all digits found by a few rounds of two-means, started at the narrowest
// and the widest middle. nullopt when the digits are all of one build.
std::optional<std::array<DigitBuild, 2>> digitBuilds(const std::vector<CellReading>& cells)
{
    std::array<std::vector<DigitBuild>, 2> sure;
    std::vector<DigitBuild> all;
    for (const CellReading& cell : cells) {
        if (cell.digit >= 0) {
            all.push_back(cell.build);
            if (!cell.unsure) {
                sure.at(static_cast<std::size_t>(cell.digit)).push_back(cell.build);
            }
        }
    }
    if (!sure[0].empty() && !sure[1].empty()) {
        return std::array<DigitBuild, 2>{meanBuild(sure[0]), meanBuild(sure[1])};
    }
    if (all.size() < 2) {
        return std::nullopt;
    }
    auto byMiddle = [](const DigitBuild& a, const DigitBuild& b) { return a.middleWidth < b.middleWidth; };
    std::array<DigitBuild, 2> means = {*std::max_element(all.begin(), all.end(), byMiddle),
                                       *std::min_element(all.begin(), all.end(), byMiddle)};
    for (int round = 0; round < 8; ++round) {
        std::array<std::vector<DigitBuild>, 2> groups;
        for (const DigitBuild& build : all) {
            groups.at(buildDistance(build, means[0]) <= buildDistance(build, means[1]) ? 0 : 1).push_back(build);
        }
        if (groups[0].empty() || groups[1].empty()) {
            return std::nullopt;
        }
        means = {meanBuild(groups[0]), meanBuild(groups[1])};
    }
    // Two groups of one digit, set apart by the noise alone, lie close together.
    if (buildDistance(means[0], means[1]) < 2 || means[0].middleWidth < means[1].middleWidth) {
        return std::nullopt;
    }
    return means;
}

}  // namespace

void settleDoubts(std::vector<CellReading>& cells)
{
    const std::optional<std::array<DigitBuild, 2>> builds = digitBuilds(cells);
    if (!builds) {
        return;
    }
    for (CellReading& cell : cells) {
        if (cell.digit >= 0 && cell.unsure) {
            cell.digit = buildDistance(cell.build, (*builds)[0]) <= buildDistance(cell.build, (*builds)[1]) ? 0 : 1;
        }
    }
}

}  // namespace picture_reading
