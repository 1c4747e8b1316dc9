/*
 * Draws the test pictures and gives the digits they should be read as. printedBoard and
 * squaresScreenshot each turn a grid into an 8-bit BGR picture, one with cairo and one with
 * OpenCV. From there the picture goes either to pngOf, which encodes it unchanged, or through
 * photographed, which distorts it before encoding. digitsOf walks the same grid in the same row
 * order, so its result can be compared with a reading. Nothing is kept between calls, and the
 * noise comes from the caller's seed.
 */
#include "board_pictures.h"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace board_pictures {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Centres the ink of the text on (x, y), not its advance width. The bearings lead from the text's
// origin to its ink box, so subtracting them puts the box where it belongs: with height 20 and
// y_bearing -20 the baseline lands at y + 10. The extents depend on the face and size, so both
// must be set on cr beforehand.
void centredText(cairo_t* cr, const std::string& text, double x, double y)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - extents.width / 2 - extents.x_bearing, y - extents.height / 2 - extents.y_bearing);
    cairo_show_text(cr, text.c_str());
}

void zeroMark(cairo_t* cr, ZeroMark mark, double x, double y, double cell)
{
    // y grows downwards, so the slash rises from lower left to upper right. In a cell of 40 it
    // runs from (x - 4, y + 8) to (x + 4, y - 8), 2 pixels wide.
    if (mark == ZeroMark::slash) {
        cairo_set_line_width(cr, cell * 0.05);
        cairo_move_to(cr, x - cell * 0.1, y + cell * 0.2);
        cairo_line_to(cr, x + cell * 0.1, y - cell * 0.2);
        cairo_stroke(cr);
    } else if (mark == ZeroMark::dot) {
        // The digit's text leaves a current point behind, and cairo joins it to the arc by a line.
        // Filling gives that line no area; stroking would show it.
        cairo_arc(cr, x, y, cell * 0.05, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

}  // namespace

cv::Mat printedBoard(const binp_unit::Grid& grid, const PrintStyle& style)
{
    const double cell = style.cellPixels;
    const double side = cell * grid.size;
    // Two cells of margin left and right, three above and three below. Ten cells of 40 pixels give
    // a side of 400 on a page of 560 by 640, with the grid's corner at (80, 120).
    const int width = static_cast<int>(side + 4 * cell);
    const int height = static_cast<int>(side + 6 * cell);
    const double left = 2 * cell;
    const double top = 3 * cell;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    Context context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_select_font_face(cr, style.family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, cell * 0.8);
    centredText(cr, "Binary puzzle no. 7", width / 2.0, cell * 1.4);
    // The title is bold in every style; from here on the style decides. This face also holds for
    // the digits and the row and column numbers, which change just the size.
    cairo_select_font_face(cr, style.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, cell * 0.4);
    centredText(cr, "Fill in so that no three equal digits stand side by side.", width / 2.0, top + side + cell);
    // Inner lines only, one vertical and one horizontal each time round. The outer edges are left
    // to the frame, which has a width of its own.
    for (int line = 1; line < grid.size; ++line) {
        cairo_set_line_width(cr, style.lineWidth);
        cairo_move_to(cr, left + line * cell, top);
        cairo_line_to(cr, left + line * cell, top + side);
        cairo_move_to(cr, left, top + line * cell);
        cairo_line_to(cr, left + side, top + line * cell);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, style.frameWidth);
    cairo_rectangle(cr, left, top, side, side);
    cairo_stroke(cr);
    cairo_set_font_size(cr, cell * 0.62);
    for (int y = 1; y <= grid.size; ++y) {
        for (int x = 1; x <= grid.size; ++x) {
            const int digit = binp_unit::cellDigit(grid, x, y);
            // Grid coordinates count from 1, so half a cell is taken off to reach the centre: x =
            // 1 with cells of 40 gives 80 + 20 = 100.
            const double cx = left + (x - 0.5) * cell;
            const double cy = top + (y - 0.5) * cell;
            // A negative digit means an empty cell, which stays blank.
            if (digit >= 0) {
                centredText(cr, std::to_string(digit), cx, cy);
            }
            if (digit == 0) {
                zeroMark(cr, style.zeroMark, cx, cy, cell);
            }
        }
    }
    if (style.numbered) {
        cairo_set_font_size(cr, cell * 0.35);
        for (int at = 1; at <= grid.size; ++at) {
            centredText(cr, std::to_string(at), left + (at - 0.5) * cell, top - cell * 0.4);
            centredText(cr, std::to_string(at), left - cell * 0.5, top + (at - 0.5) * cell);
        }
    }
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    // An RGB24 pixel is a 32-bit word, which a little-endian machine stores as blue, green, red
    // and an unused byte, hence the BGRA reading. This Mat borrows the surface's memory, and the
    // stride tells it where each row begins.
    const cv::Mat drawn(height, width, CV_8UC4, cairo_image_surface_get_data(surface.get()),
                        static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())));
    cv::Mat page;
    // The conversion also copies the pixels into memory that page owns, so the result outlives the
    // surface.
    cv::cvtColor(drawn, page, cv::COLOR_BGRA2BGR);
    return page;
}

cv::Mat squaresScreenshot(const binp_unit::Grid& grid, const SquareStyle& style)
{
    // A gap precedes every square and one more closes the row. Ten squares of 44 with gaps of 6
    // give a pitch of 50 and a side of 506, so a picture of 546 by 726.
    const int pitch = style.cellPixels + style.gap;
    const int side = pitch * grid.size + style.gap;
    const int width = side + 40;
    const int height = side + 220;
    cv::Mat shot(height, width, CV_8UC3, style.ground);
    cv::rectangle(shot, cv::Rect(0, 0, width, 70), cv::Scalar(90, 60, 50), cv::FILLED);
    cv::putText(shot, "Binary  Level 12", cv::Point(16, 46), cv::FONT_HERSHEY_SIMPLEX, 1.0, cv::Scalar(255, 255, 255),
                2, cv::LINE_AA);
    const cv::Point board(20, 100);
    for (int y = 1; y <= grid.size; ++y) {
        for (int x = 1; x <= grid.size; ++x) {
            const int digit = binp_unit::cellDigit(grid, x, y);
            const cv::Scalar colour = digit < 0 ? style.empty : digit == 0 ? style.zero : style.one;
            cv::rectangle(shot,
                          cv::Rect(board.x + style.gap + (x - 1) * pitch, board.y + style.gap + (y - 1) * pitch,
                                   style.cellPixels, style.cellPixels),
                          colour, cv::FILLED);
        }
    }
    // Each button takes a third of the width less 60, and leaves 20 of it free. At a width of 546
    // they are 142 wide and start at 30, 192 and 354, 40 pixels below the board.
    for (int button = 0; button < 3; ++button) {
        const cv::Rect place(30 + button * (width - 60) / 3, height - 80, (width - 60) / 3 - 20, 50);
        cv::rectangle(shot, place, cv::Scalar(60, 170, 90), cv::FILLED);
    }
    return shot;
}

// The order follows a camera: geometry first, then light, blur, noise and encoding. Blur and noise
// therefore count in pixels of the scaled photo, and the noise isn't smoothed by the blur. Even a
// default Photo gets the table around the page.
std::string photographed(const cv::Mat& page, const Photo& photo, std::uint64_t seed)
{
    // The page lies on a darker table, with room around it for the lean and the turn.
    const int margin = page.cols / 4;
    cv::Mat scene;
    cv::copyMakeBorder(page, scene, margin, margin, margin, margin, cv::BORDER_CONSTANT, cv::Scalar(70, 80, 90));
    const float w = static_cast<float>(scene.cols);
    const float h = static_cast<float>(scene.rows);
    // The top corners move inwards by a quarter of the width times the sine of the tilt, and down
    // by 0.3 of that; the bottom corners stay. At 25 degrees and a width of 840 that is about 89
    // pixels in and 27 down.
    const float lean = static_cast<float>(std::sin(photo.tilt * M_PI / 180) * 0.5 * w * 0.5);
    const cv::Point2f from[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const cv::Point2f to[4] = {{lean, lean * 0.3f}, {w - lean, lean * 0.3f}, {w, h}, {0, h}};
    cv::Mat view;
    cv::warpPerspective(scene, view, cv::getPerspectiveTransform(from, to), scene.size(), cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar(70, 80, 90));
    // The matrix turns and scales about the old middle, which must then move to the new one. With
    // w = 840 and a scale of 2.5, 420 moves by 630 to 1050, half of 2100. Its elements are
    // doubles, as the at calls below require.
    cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(w / 2, h / 2), photo.rotation, photo.scale);
    turn.at<double>(0, 2) += (photo.scale - 1) * w / 2;  // the middle to the larger picture's middle
    turn.at<double>(1, 2) += (photo.scale - 1) * h / 2;
    cv::warpAffine(view, view, turn, cv::Size(static_cast<int>(w * photo.scale), static_cast<int>(h * photo.scale)),
                   cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(70, 80, 90));
    if (photo.shadow) {
        cv::Mat light(view.size(), CV_32F);
        for (int y = 0; y < light.rows; ++y) {
            for (int x = 0; x < light.cols; ++x) {
                // Runs from 0 at the top left corner to almost 1 at the bottom right, so the
                // shadow's edge lies aslant.
                const double across = (x + 0.6 * y) / (light.cols + 0.6 * light.rows);
                // The ramp meets both levels without a step: 0.55 at 0.35, 0.775 at 0.40 and 1.0
                // at 0.45.
                light.at<float>(y, x) = static_cast<float>(across < 0.35 ? 0.55 : across < 0.45 ? 0.55 + (across - 0.35) * 4.5 : 1.0);
            }
        }
        cv::Mat lit;
        view.convertTo(lit, CV_32FC3);
        cv::Mat light3;
        cv::merge(std::vector<cv::Mat>{light, light, light}, light3);
        cv::multiply(lit, light3, lit);
        lit.convertTo(view, CV_8UC3);
    }
    if (photo.blur > 0) {
        cv::GaussianBlur(view, view, cv::Size(), photo.blur);
    }
    if (photo.noise > 0) {
        // Noise goes both ways, so it needs a signed type. The sum is cut to 0..255 on the way
        // back to 8 bits: 250 + 12 becomes 255.
        cv::Mat noise(view.size(), CV_16SC3);
        cv::RNG random(seed);
        random.fill(noise, cv::RNG::NORMAL, 0, photo.noise);
        cv::Mat noisy;
        view.convertTo(noisy, CV_16SC3);
        noisy += noise;
        noisy.convertTo(view, CV_8UC3);
    }
    std::vector<unsigned char> bytes;
    if (photo.jpegQuality > 0) {
        cv::imencode(".jpg", view, bytes, {cv::IMWRITE_JPEG_QUALITY, photo.jpegQuality});
    } else {
        cv::imencode(".png", view, bytes);
    }
    // The string is built from the iterator range, so zero bytes in the encoded picture are kept.
    return {bytes.begin(), bytes.end()};
}

std::string pngOf(const cv::Mat& picture)
{
    std::vector<unsigned char> bytes;
    cv::imencode(".png", picture, bytes);
    return {bytes.begin(), bytes.end()};
}

// The cell at (x, y) lands at index (y - 1) * size + x - 1: in a grid of 6, (2, 3) is at 13. Empty
// cells are kept as negative values, so the length is size * size.
std::vector<std::int8_t> digitsOf(const binp_unit::Grid& grid)
{
    std::vector<std::int8_t> digits;
    for (int y = 1; y <= grid.size; ++y) {
        for (int x = 1; x <= grid.size; ++x) {
            digits.push_back(static_cast<std::int8_t>(binp_unit::cellDigit(grid, x, y)));
        }
    }
    return digits;
}

}  // namespace board_pictures
