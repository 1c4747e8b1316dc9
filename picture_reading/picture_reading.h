// Reading a binary puzzle from a picture: a photo, a scan, a page saved as an image or
// a screenshot. The grid is found in it, its size decided, and every cell read as 0, 1
// or empty; a cell read with doubt is named, so that the person looks at it. This
// header names no image library, so that what includes it loads none: the reading
// lives in libtavrel-picture.so and in tavrel-read, and nothing else links it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace picture_reading {

// A 12-megapixel JPEG is some 8 MB; a screenshot's PNG far less.
inline constexpr std::size_t maxPictureBytes = std::size_t{64} << 20;

struct Reading {
    int size = 0;                     // N: 4, 6, 8, 10, 12 or 14
    std::vector<std::int8_t> digits;  // row by row, size * size: 0, 1, or -1 for an empty cell
    std::vector<int> unsure;          // the cells read with doubt, as row * size + column, ascending
};

struct ReadOutcome {
    std::optional<Reading> reading;
    std::string problem;  // when there is no reading: a few words, for a message of one line
};

// The puzzle that the PNG or JPEG bytes show. size 0 lets the grid say its size; one
// of the six sizes says it where the picture leaves a doubt. Refuses, with a problem,
// bytes that are no picture or a truncated one, more than maxPicturePixels, a picture
// without a grid, and a grid of a size Tavrel does not play. Thread-safe.
ReadOutcome readPicture(std::string_view bytes, int size = 0);

// Whether bytes begin as a PNG or a JPEG does, so that a file named to the window is
// read as a picture rather than opened as a game.
inline constexpr std::string_view pngSignature("\x89PNG\r\n\x1a\n", 8);
inline constexpr std::string_view jpegStart = "\xFF\xD8\xFF";

inline bool startsLikePicture(std::string_view bytes)
{
    return bytes.starts_with(pngSignature) || bytes.starts_with(jpegStart);
}

// The module's one entry point, which the window looks up by this name: readPicture
// of the count bytes at bytes, into outcome.
using ReadPictureEntry = void (*)(const char* bytes, std::size_t count, int size, ReadOutcome& outcome);
inline constexpr const char* readPictureEntryName = "tavrelReadPicture";

}  // namespace picture_reading
