// Fonts sized in pixels, never by the display's resolution.
//
// A height counts the character height (the em height, without internal leading)
// unless it is marked as a cell height, which includes the internal leading.
//
// Text is laid out on whole pixels: whole-pixel advances from full hinting, and no
// kerning, so that every glyph stands on the same pixels on every display.
#pragma once

#include <QFont>
#include <compare>
#include <cstdint>
#include <string>

#include "color.h"

class QWidget;

namespace platform {

enum class FontStyle : std::uint8_t { regular, bold };
enum class FontHeight : std::uint8_t { character, cell };

struct Font {
    std::string name = "Arial";
    int height = 13;
    FontStyle style = FontStyle::regular;
    Color color = Color::windowText();
    FontHeight measure = FontHeight::character;
    friend bool operator==(const Font&, const Font&) = default;
};

// Canvases draw text without antialiasing, so that every pixel of a digit has the
// digit's colour; controls draw it smoothed.
enum class Smoothing : std::uint8_t { none, antialiased };

// A font without its colour, as it is shown: what decides the pixels of its text.
struct Face {
    std::string name = "Arial";
    int height = 13;
    FontStyle style = FontStyle::regular;
    FontHeight measure = FontHeight::character;
    Smoothing smoothing = Smoothing::none;
    friend auto operator<=>(const Face&, const Face&) = default;
};

// The face of a canvas's font.
Face faceOf(const Font& font);
// The face of a control's Qt font, as applyFont gave it.
Face faceOf(const QFont& font);
Font fontOf(const Face& face, Color color);

// The Qt font of the same face, style and pixel size. A cell height becomes the
// em size whose ascent plus descent comes nearest to it.
QFont toQFont(const Font& font);

// Gives a control the face and its text colour.
void applyFont(QWidget& control, const Font& font);

}  // namespace platform
