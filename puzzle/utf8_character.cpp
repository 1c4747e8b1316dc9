/*
 * Decodes one UTF-8 sequence from its lead byte and the continuation bytes after it, then judges
 * the resulting code point; each way to fail gives the same 0.
 */
#include "utf8_character.h"

#include <array>
#include <cstdint>

namespace binp_unit {

std::size_t printableCharacterLength(std::string_view rest)
{
    if (rest.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(rest.front());
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07U;
    } else {
        return 0;
    }
    if (rest.size() < length) {
        return 0;
    }
    for (std::size_t at = 1; at < length; ++at) {
        const auto next = static_cast<unsigned char>(rest[at]);
        if ((next & 0xC0U) != 0x80U) {
            return 0;
        }
        codePoint = codePoint << 6 | (next & 0x3FU);
    }
    // Indexed by length: E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
    constexpr std::array<std::uint32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool wellFormed = codePoint >= smallestOfLength.at(length) && codePoint <= 0x10FFFF &&
                            (codePoint < 0xD800 || codePoint > 0xDFFF);
    // C2 9F gives 0x9F and so 0; C2 A0 gives 0xA0 and so 2.
    return wellFormed && codePoint >= 0xA0 ? length : 0;
}

}  // namespace binp_unit
