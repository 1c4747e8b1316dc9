// A PNG is walked chunk by chunk to its IEND, a JPEG marker by marker to its first
// scan and then searched for the end-of-image marker: both walks read lengths from the
// file, so every step checks that what it reads lies inside the bytes.
#include "picture_gate.h"

#include <string>

#include "picture_reading/picture_reading.h"

namespace picture_reading {

namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

std::optional<PictureHeader> pngHeader(std::string_view bytes, std::string& problem)
{
    // Each chunk: a 4-byte length, a 4-byte type, the data, a 4-byte check sum.
    constexpr std::size_t chunkFrame = 12;
    std::size_t at = pngSignature.size();
    std::optional<PictureHeader> header;
    while (at + chunkFrame <= bytes.size()) {
        const std::uint64_t length = bigEndian(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (!header) {
            if (at + chunkFrame + 8 > bytes.size()) {
                break;
            }
            if (type != "IHDR" || length < 8) {
                problem = "a PNG picture without a size";
                return std::nullopt;
            }
            header = PictureHeader{PictureFormat::png, bigEndian(bytes, at + 8, 4), bigEndian(bytes, at + 12, 4)};
        }
        if (at + chunkFrame + length > bytes.size()) {
            break;
        }
        if (type == "IEND") {
            return header;
        }
        at += chunkFrame + length;
    }
    problem = "a truncated PNG picture";
    return std::nullopt;
}

// The frame markers that carry a size: SOF0 to SOF15 but for DHT, JPG and DAC.
bool isFrameMarker(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> jpegHeader(std::string_view bytes, std::string& problem)
{
    std::size_t at = 2;
    std::optional<PictureHeader> header;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            break;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2 || at + 2 + length > bytes.size()) {
            break;
        }
        if (isFrameMarker(marker) && length >= 8 && !header) {
            header = PictureHeader{PictureFormat::jpeg, bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        if (marker == 0xDA) {  // the first scan: its entropy-coded data runs to a marker
            if (!header) {
                problem = "a JPEG picture without a size";
                return std::nullopt;
            }
            if (bytes.find("\xFF\xD9", at + 2 + length) == std::string_view::npos) {
                break;
            }
            return header;
        }
        at += 2 + length;
    }
    problem = "a truncated JPEG picture";
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> pictureHeader(std::string_view bytes, std::string& problem)
{
    std::optional<PictureHeader> header;
    if (bytes.starts_with(pngSignature)) {
        header = pngHeader(bytes, problem);
    } else if (bytes.starts_with(jpegStart)) {
        header = jpegHeader(bytes, problem);
    } else {
        problem = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    if (!header) {
        return std::nullopt;
    }
    const std::uint64_t pixels = std::uint64_t{header->width} * header->height;
    if (pixels == 0) {
        problem = header->format == PictureFormat::png ? "a PNG picture without a size" : "a JPEG picture without a size";
        return std::nullopt;
    }
    if (pixels > maxPicturePixels) {
        problem = std::to_string(header->width) + " x " + std::to_string(header->height) +
                  " pixels: more than 50 megapixels";
        return std::nullopt;
    }
    return header;
}

}  // namespace picture_reading
