// The board of an app's screenshot, which shows the two digits as squares of two
// colours, and the empty cells as squares of a plain shade, all on a ground of their
// own: the squares of one side length that stand in rows and columns of one pitch. The
// colour of the first coloured square in reading order is 0, the other 1.
#pragma once

#include <opencv2/core.hpp>
#include <optional>

#include "picture_reading/picture_reading.h"

namespace picture_reading {

// The board of bgr (8-bit, three channels), at the size it shows (which may be no size
// Tavrel plays); nullopt when it holds no lattice of squares with colours among them.
std::optional<Reading> readColourSquares(const cv::Mat& bgr);

}  // namespace picture_reading
