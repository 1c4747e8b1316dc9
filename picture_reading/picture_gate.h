// What a picture's bytes say of it before any of them is decoded: its format and its
// size in pixels, read from the header alone, so that a file that is no PNG or JPEG, a
// truncated one, or one that would decode to more pixels than a photo has (a
// decompression bomb) is refused before the decoder spends a byte of memory on it.
// Pure: no decoder, no module state; every malformed input ends in a problem.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace picture_reading {

// A 12-megapixel photo, a 600 dpi scan of a letter page (35 megapixels) and every
// screen fit; beyond it a picture is taken as a bomb.
inline constexpr std::uint64_t maxPicturePixels = 50'000'000;

enum class PictureFormat : std::uint8_t { png, jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The header of bytes, or nullopt with problem set to a few words: "not a PNG or JPEG
// picture", "a truncated PNG picture" (its chunks end before the last one), "a truncated
// JPEG picture" (no end after its first scan), "a PNG/JPEG picture without a size", or
// "W x H pixels: more than 50 megapixels".
std::optional<PictureHeader> pictureHeader(std::string_view bytes, std::string& problem);

}  // namespace picture_reading
