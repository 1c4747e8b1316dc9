// The printed grid of a picture: the largest four-cornered frame whose inside is cut
// by evenly spaced lines, warped to a square, and the number of cells along its side.
// Works on a grey picture of any size; perspective, rotation in the plane, uneven light
// and a little blur are undone or borne by the adaptive threshold and the warp.
#pragma once

#include <opencv2/core.hpp>
#include <optional>
#include <string>

namespace picture_reading {

// Pixels along a cell's side in the warped grid.
inline constexpr int warpedCellPixels = 48;

struct FoundGrid {
    int size = 0;   // cells along a side, which may be no size Tavrel plays
    cv::Mat board;  // the grid, grey, size * warpedCellPixels square, its frame on the edges
};

// The grid of gray, of size cells when size is not 0; nullopt when no frame holds one.
std::optional<FoundGrid> findGrid(const cv::Mat& gray, int size);

}  // namespace picture_reading
