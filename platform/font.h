// Fonts sized in pixels, never by the display's resolution.
//
// A height counts the character height (the em height, without internal leading)
// unless it is marked as a cell height, which includes the internal leading.
#pragma once

#include <QFont>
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

// The Qt font of the same face, style and pixel size. A cell height becomes the
// em size whose ascent plus descent comes nearest to it.
QFont toQFont(const Font& font);

// Gives a control the face and its text colour.
void applyFont(QWidget& control, const Font& font);

}  // namespace platform
