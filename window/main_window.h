// The frames that the window draws around its controls.
#pragma once

#include <cstdint>

#include "platform/color.h"

class QWidget;

namespace Unit1 {

// A bevel w >= 1 pixels thick just outside control, on the window's surface: colour1
// on the top and left edges, colour2 on the bottom and right. Only inside FormPaint.
void drawFrame(const QWidget& control, std::uint8_t w, platform::Color colour1, platform::Color colour2);

}  // namespace Unit1
