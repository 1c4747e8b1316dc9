// UTF-8 is decoded as the puzzle texts decode it (utf8_character.h): a printable
// character stays, anything else is escaped byte by byte.
#include "shown_name.h"

#include <array>

#include "puzzle/utf8_character.h"

namespace shown_name {

namespace {

// The high half of the byte comes first: 0x1B gives 1 and 11, shown as \x1B. Unsigned, so that a
// byte above 0x7F cannot become a negative index.
void appendEscaped(std::string& shown, unsigned char byte)
{
    constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    shown += "\\x";
    shown += hex.at(byte >> 4);
    shown += hex.at(byte & 15);
}

}  // namespace

std::string quoted(std::string_view word)
{
    std::string shown = "'";
    while (!word.empty()) {
        const char c = word.front();
        const auto byte = static_cast<unsigned char>(c);
        std::size_t taken = 1;
        // Escaping the backslash keeps a name that holds a backslash and an n apart from one that
        // holds a line end.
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
        } else if (const std::size_t length = binp_unit::printableCharacterLength(word); length != 0) {
            // A character of several bytes is copied and skipped as a whole.
            shown += word.substr(0, length);
            taken = length;
        } else {
            // Only one byte is taken, so decoding starts afresh at the next one.
            appendEscaped(shown, byte);
        }
        word.remove_prefix(taken);
    }
    shown += '\'';
    return shown;
}

}  // namespace shown_name
