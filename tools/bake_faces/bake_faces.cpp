// bake_faces OUTPUT: writes the C++ table of the window's faces as pixels, glyph by
// glyph for the printable ASCII characters, rendered by the same code that renders a
// face the program carries no table for.
#include <QFontInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/bitmap_face.h"
#include "window/window_faces.h"

namespace {

// Both ends are baked: codes 32 to 126, so 95 glyphs for each face.
constexpr char32_t firstBaked = U' ';
constexpr char32_t lastBaked = U'~';

// The text returned here, and by the two functions below, is C++ source. It compiles in the
// written table only because main puts using declarations for the three enums at its top.
const char* styleName(platform::FontStyle style)
{
    return style == platform::FontStyle::bold ? "FontStyle::bold" : "FontStyle::regular";
}

const char* measureName(platform::FontHeight measure)
{
    return measure == platform::FontHeight::cell ? "FontHeight::cell" : "FontHeight::character";
}

const char* smoothingName(platform::Smoothing smoothing)
{
    return smoothing == platform::Smoothing::antialiased ? "Smoothing::antialiased" : "Smoothing::none";
}

// Builds two texts side by side: one record per glyph, and the pixels of all glyphs run together.
// A record finds its pixels by offset, and since records follow code order, the glyph of code c is
// at index c - 32.
void writeFace(std::ostream& out, std::size_t index, const platform::BitmapFace& face)
{
    std::string coverage;
    std::string glyphs;
    std::size_t offset = 0;
    for (char32_t code = firstBaked; code <= lastBaked; ++code) {
        const platform::BitmapFace::Glyph& glyph = face.glyph(code);
        // These values are positional, so their order must match the members of
        // platform::BakedGlyph.
        glyphs += "    {" + std::to_string(glyph.advance) + ", " + std::to_string(glyph.left) + ", " +
                  std::to_string(glyph.top) + ", " + std::to_string(glyph.width) + ", " +
                  std::to_string(glyph.height) + ", " + std::to_string(offset) + "},\n";
        // One number per pixel: a 5 x 7 glyph at offset 0 takes 35, so the next starts at 35. A
        // glyph without pixels adds none, and the next one shares its offset.
        const std::size_t bytes = static_cast<std::size_t>(glyph.width * glyph.height);
        for (std::size_t each = 0; each < bytes; ++each) {
            coverage += std::to_string(glyph.coverage[each]) + ",";
            // Lines break by position in the whole array, after elements 23, 47 and so on, not by
            // glyph.
            coverage += (offset + each) % 24 == 23 ? "\n" : " ";
        }
        offset += bytes;
    }
    // The index keeps the array names of different faces apart; tableEntry must build the same
    // names.
    out << "constexpr std::uint8_t coverage" << index << "[] = {\n" << coverage << "\n};\n";
    out << "constexpr platform::BakedGlyph glyphs" << index << "[] = {\n" << glyphs << "};\n\n";
}

// The table's entry for face, whose glyphs are glyphsINDEX and coverageINDEX.
std::string tableEntry(std::size_t index, const platform::Face& face, const platform::BitmapFace& shown)
{
    const std::string number = std::to_string(index);
    // The name goes between quotes unescaped, so it must hold no quote or backslash. Ascent and
    // descent come from the rendered face, the rest from the request.
    return "    {\"" + face.name + "\", " + std::to_string(face.height) + ", " + styleName(face.style) + ", " +
           measureName(face.measure) + ", " + smoothingName(face.smoothing) + ", " + std::to_string(shown.ascent()) +
           ", " + std::to_string(shown.descent()) + ", " + std::to_string(firstBaked) + ", " +
           std::to_string(lastBaked - firstBaked + 1) + ", glyphs" + number + ", coverage" + number + "},\n";
}

// The window's faces are named Arial and Courier New, fonts that Debian does not ship; the
// metric-compatible Liberation fonts stand in for them.
constexpr std::pair<std::string_view, std::string_view> standIns[] = {
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

// Any other font that a face resolved to would lay the texts out differently, so the
// bake stops and says why.
bool resolvesToItsStandIn(const platform::Face& face)
{
    // The name must match exactly, so a face with a new font name needs a pair in standIns before
    // it can be baked.
    const auto* standIn = std::find_if(std::begin(standIns), std::end(standIns),
                                       [&](const auto& pair) { return pair.first == face.name; });
    if (standIn == std::end(standIns)) {
        std::fprintf(stderr, "bake_faces: no stand-in font is known for the face %s\n", face.name.c_str());
        return false;
    }
    // QFontInfo tells which font was really matched, while a QFont only repeats the family asked
    // for. The colour merely completes the font.
    const std::string found =
        QFontInfo(platform::toQFont(platform::fontOf(face, platform::Color::windowText()))).family().toStdString();
    if (found == standIn->second) {
        return true;
    }
    std::fprintf(stderr,
                 "bake_faces: the face %s resolved to the font family \"%s\", not to %s.\n"
                 "  The faces are baked from the fonts of fonts-liberation2 in /usr/share/fonts/truetype/liberation2,\n"
                 "  found through the font configuration that FONTCONFIG_FILE names (window/fonts.conf).\n",
                 face.name.c_str(), found.c_str(), std::string(standIn->second).c_str());
    return false;
}

}  // namespace

// Exits with 2 for wrong usage, 1 when a font or the output fails, and 0 once the table is
// written.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: bake_faces OUTPUT\n", stderr);
        return 2;
    }
    // Must come before the application is constructed, which is when Qt picks its platform; it
    // replaces any value already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The whole source first, so that a failure leaves no half-written table behind.
    std::ostringstream source;
    source << "// Made by bake_faces when the program was built.\n"
              "#include <array>\n#include <cstdint>\n\n#include \"window/baked_faces.h\"\n\n"
              "namespace Unit1 {\n\nnamespace {\n\n"
              "using platform::FontHeight;\nusing platform::FontStyle;\nusing platform::Smoothing;\n\n";
    // Entries are gathered apart because the array holding them must follow every glyph and
    // coverage array it names.
    std::string table;
    for (std::size_t index = 0; index < Unit1::faces::all.size(); ++index) {
        const platform::Face& face = Unit1::faces::all[index];
        // Checked before rendering and before the output is opened, so a wrong font leaves an
        // existing file untouched.
        if (!resolvesToItsStandIn(face)) {
            return 1;
        }
        const platform::BitmapFace shown = platform::BitmapFace::rendered(face);
        writeFace(source, index, shown);
        table += tableEntry(index, face, shown);
    }
    // The double braces are for std::array and the plain array inside it. Entries keep the order
    // of Unit1::faces::all.
    source << "const std::array<platform::BakedFace, " << Unit1::faces::all.size() << "> faces = {{\n"
           << table << "}};\n\n}  // namespace\n\n"
           << "std::span<const platform::BakedFace> bakedFaces()\n{\n    return faces;\n}\n\n}  // namespace Unit1\n";
    std::ofstream out(argv[1]);
    out << source.str();
    // Closing flushes the buffer, so the test below also catches a write that fails only then, as
    // well as a file that never opened.
    out.close();
    if (!out) {
        std::fprintf(stderr, "bake_faces: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
