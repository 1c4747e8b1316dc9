// fontconfig sorts the installed fonts by how well they match the family, and the
// first of them that holds the character is the one a desktop's text would take.
#include "font_fallback.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace font_fallback {

namespace {

struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct CharSetRelease {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
struct FontSetRelease {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// The character at the start of text and its length in bytes; {0, 1} for a byte that
// starts no well-formed character.
struct Decoded {
    char32_t character;
    std::size_t length;
};

Decoded decode(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return {lead, 1};
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) {
        return {0, 1};
    }
    char32_t character = lead & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xC0) != 0x80) {
            return {0, 1};
        }
        character = character << 6 | (next & 0x3F);
    }
    return {character, length};
}

// The family of the first font, in fontconfig's order for family, that has character;
// family itself when none has it.
std::string firstFamilyWith(const std::string& family, char32_t character)
{
    const std::unique_ptr<FcPattern, PatternRelease> pattern(FcPatternCreate());
    const std::unique_ptr<FcCharSet, CharSetRelease> wanted(FcCharSetCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcCharSetAddChar(wanted.get(), character);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, FontSetRelease> sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    for (int at = 0; sorted && at < sorted->nfont; ++at) {
        FcCharSet* has = nullptr;
        FcChar8* name = nullptr;
        if (FcPatternGetCharSet(sorted->fonts[at], FC_CHARSET, 0, &has) == FcResultMatch &&
            FcCharSetHasChar(has, character) &&
            FcPatternGetString(sorted->fonts[at], FC_FAMILY, 0, &name) == FcResultMatch) {
            return reinterpret_cast<const char*>(name);
        }
    }
    return family;
}

}  // namespace

const std::string& FontFallback::familyFor(char32_t character)
{
    auto known = found_.find(character);
    if (known == found_.end()) {
        known = found_.emplace(character, firstFamilyWith(family_, character)).first;
    }
    return known->second;
}

std::vector<Run> FontFallback::runs(std::string_view utf8)
{
    std::vector<Run> runs;
    while (!utf8.empty()) {
        const Decoded next = decode(utf8);
        const bool carried = next.character == 0 || next.character == ' ';
        const std::string& family = carried && !runs.empty() ? runs.back().family
                                    : carried                ? family_
                                                             : familyFor(next.character);
        if (runs.empty() || runs.back().family != family) {
            runs.push_back({"", family});
        }
        runs.back().text += utf8.substr(0, next.length);
        utf8.remove_prefix(next.length);
    }
    return runs;
}

}  // namespace font_fallback
