// The faces the window shows its texts in, named once: the controls take them from
// here, and so does the build, which bakes each into pixels (baked_faces.h) so that
// the window shows its texts without loading a font.
#pragma once

#include <array>

#include "platform/font.h"

namespace Unit1::faces {

using platform::Face;
using platform::FontHeight;
using platform::FontStyle;
using platform::Smoothing;

// The controls' texts.
inline const Face text{"Arial", 13, FontStyle::regular, FontHeight::character, Smoothing::antialiased};
inline const Face title{"Arial", 11, FontStyle::bold, FontHeight::character, Smoothing::antialiased};
inline const Face button{"Arial", 16, FontStyle::bold, FontHeight::character, Smoothing::antialiased};
inline const Face message{"Arial", 16, FontStyle::regular, FontHeight::character, Smoothing::antialiased};
inline const Face sizeList{"Courier New", 13, FontStyle::regular, FontHeight::character, Smoothing::antialiased};
// What the window's canvases draw: the board's digits and the numbers around it.
inline const Face digits{"Courier New", 24, FontStyle::bold, FontHeight::character, Smoothing::none};
inline const Face numbers{"Arial", 14, FontStyle::regular, FontHeight::cell, Smoothing::none};

inline const std::array<Face, 7> all = {text, title, button, message, sizeList, digits, numbers};

}  // namespace Unit1::faces
