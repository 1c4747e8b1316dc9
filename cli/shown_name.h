// A file name or a word of the user's as a message shows it: between single quotes,
// on one line, and unable to speak to the terminal. A name may hold any byte but '/'
// and NUL, so a newline in it would split the one-line error, and an escape sequence
// would reach the terminal that shows the message.
#pragma once

#include <string>
#include <string_view>

namespace shown_name {

// word between single quotes. Printable ASCII and the printable characters of UTF-8
// stay as they are; a quote and a backslash get a backslash in front, a line end, a
// tab and a carriage return read \n, \t and \r, and every other control character, and
// every byte that is not part of well-formed UTF-8, reads \xHH.
std::string quoted(std::string_view word);

}  // namespace shown_name
