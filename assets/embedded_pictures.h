// The window's pictures as pixels, decoded from their PNGs when the program is built
// (embed_pictures writes the table), so that start-up shows them without decoding.
#pragma once

#include <cstdint>
#include <span>

namespace pictures {

struct EmbeddedPicture {
    const char* path;  // the resource path of the PNG it was decoded from
    int width;
    int height;
    const std::uint32_t* pixels;  // width * height, rows top to bottom, QImage::Format_ARGB32
};

std::span<const EmbeddedPicture> embeddedPictures();

} // namespace pictures
