// Messages built from pieces. One append after another, since GCC 12 at -O3 reads a
// chain of + that starts with a literal as an overlapping copy and stops a -Werror build.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace joined_text {

inline std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (const std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

}  // namespace joined_text
