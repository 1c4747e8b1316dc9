// A character of UTF-8 text as a message may show it. UTF-8 is decoded only as far as
// it takes to tell a printable character from a control (C1, U+0080 to U+009F, which
// some terminals obey as escape sequences) and from bytes that no encoder writes:
// overlong forms, surrogates, code points past U+10FFFF.
#pragma once

#include <cstddef>
#include <string_view>

namespace binp_unit {

// The length of the well-formed UTF-8 character of two to four bytes at the start of
// rest when it is no control character; 0 for anything else (ASCII included).
std::size_t printableCharacterLength(std::string_view rest);

}  // namespace binp_unit
