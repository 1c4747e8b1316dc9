// UTF-8 is decoded only as far as it takes to tell a printable character from a C1
// control (U+0080 to U+009F, which some terminals obey as escape sequences) and from
// bytes that no encoder writes: overlong forms, surrogates, code points past U+10FFFF.
#include "shown_name.h"

#include <array>
#include <cstdint>

namespace shown_name {

namespace {

void appendEscaped(std::string& shown, unsigned char byte)
{
    constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    shown += "\\x";
    shown += hex.at(byte >> 4);
    shown += hex.at(byte & 15);
}

// The length of the well-formed UTF-8 character at the start of rest when it is no
// control character; 0 for anything else.
std::size_t printableCharacterLength(std::string_view rest)
{
    const auto lead = static_cast<unsigned char>(rest.front());
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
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
    constexpr std::array<std::uint32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool wellFormed = codePoint >= smallestOfLength.at(length) && codePoint <= 0x10FFFF &&
                            (codePoint < 0xD800 || codePoint > 0xDFFF);
    return wellFormed && codePoint >= 0xA0 ? length : 0;
}

}  // namespace

std::string quoted(std::string_view word)
{
    std::string shown = "'";
    while (!word.empty()) {
        const char c = word.front();
        const auto byte = static_cast<unsigned char>(c);
        std::size_t taken = 1;
        if (c == '\'' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (byte >= ' ' && byte < 0x7F) {
            shown += c;
        } else if (const std::size_t length = printableCharacterLength(word); length != 0) {
            shown += word.substr(0, length);
            taken = length;
        } else {
            appendEscaped(shown, byte);
        }
        word.remove_prefix(taken);
    }
    shown += '\'';
    return shown;
}

}  // namespace shown_name
