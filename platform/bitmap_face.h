// A face as whole pixels: every glyph as its coverage of the pixels it touches, placed
// on the pen's whole pixel, with a whole-pixel advance. Full hinting without kerning
// lays text out just so, so a text made of these glyphs shows the pixels the face
// draws; without antialiasing, the very same ones.
//
// The faces a program shows can be baked into tables when it is built (BakedFace):
// then showing text in them loads no font, which spares start-up the font
// configuration and the font files. Any other face, and any character a table lacks,
// is rendered from the live font the first time it is asked for. One GUI thread
// uses them.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "font.h"

class QPainter;

namespace platform {

// One glyph of a baked table: its coverage, row by row, one byte per pixel from 0
// (untouched) to 255 (covered), in the face's coverage array from coverage on.
struct BakedGlyph {
    std::int16_t advance;
    std::int16_t left;  // from the pen position on the baseline to the glyph's top-left pixel
    std::int16_t top;
    std::uint8_t width;
    std::uint8_t height;
    std::uint32_t coverage;
};

// A face's glyphs for the characters first to first + glyphCount - 1.
struct BakedFace {
    const char* name;
    int height;
    FontStyle style;
    FontHeight measure;
    Smoothing smoothing;
    int ascent;
    int descent;
    char32_t first;
    int glyphCount;
    const BakedGlyph* glyphs;
    const std::uint8_t* coverage;
};

// The tables stay the program's own for as long as it runs.
void addBakedFaces(std::span<const BakedFace> faces);

// A text's pixels in one colour, and where they lie from its top-left corner.
struct TextPixels {
    QPoint offset;
    QImage image;  // null when the text leaves every pixel blank
};

class BitmapFace {
public:
    struct Glyph {
        int advance = 0;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        const std::uint8_t* coverage = nullptr;
    };

    // The face from its baked table if the program has one, else rendered from the
    // live font; made once.
    static const BitmapFace& of(const Face& face);
    // The face as the live font draws it now, baked or not.
    static BitmapFace rendered(const Face& face);

    BitmapFace(BitmapFace&&) = default;
    // A copy's glyphs would point into the coverage of the original.
    BitmapFace(const BitmapFace&) = delete;
    BitmapFace& operator=(const BitmapFace&) = delete;

    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int height() const { return ascent_ + descent_; }
    const Glyph& glyph(char32_t code) const;
    int width(const QString& text) const;
    TextPixels pixels(const QString& text, QColor color) const;

private:
    explicit BitmapFace(const Face& face);
    const QFont& liveFont() const;

    Face face_;
    int ascent_ = 0;
    int descent_ = 0;
    const BakedFace* baked_ = nullptr;
    std::vector<Glyph> bakedGlyphs_;
    mutable std::optional<QFont> live_;
    struct Rendered {
        Glyph glyph;
        std::vector<std::uint8_t> coverage;
    };
    mutable std::map<char32_t, Rendered> rendered_;
};

// Draws text with its top-left corner at topLeft.
void drawText(QPainter& painter, QPoint topLeft, const BitmapFace& face, const QString& text, QColor color);

}  // namespace platform
