// Text cut into runs that one installed font each can draw, for a book whose own
// family (Liberation Sans) has no Chinese, Japanese or emoji: a character that the
// family lacks is drawn in the first font that fontconfig offers for it, as a desktop
// would, so a title in any script prints as written instead of as empty boxes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace font_fallback {

struct Run {
    std::string text;    // UTF-8, whole characters
    std::string family;  // the font family that draws it
};

class FontFallback {
public:
    explicit FontFallback(std::string_view family) : family_(family) {}

    // utf8 as runs of the family and its fallbacks, in order. A character that no
    // installed font has stays with the family; a space, and a byte that is no UTF-8,
    // with the run before it (the family's at the start).
    std::vector<Run> runs(std::string_view utf8);

private:
    const std::string& familyFor(char32_t character);

    std::string family_;
    std::map<char32_t, std::string> found_;  // fontconfig's answers, asked once a character
};

}  // namespace font_fallback
