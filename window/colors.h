// The window's colours, as $BBGGRR values (red in the low byte).
#pragma once

#include "platform/color.h"

namespace Unit1::colors {

inline constexpr platform::Color black = platform::Color::bgr(0x000000);      // 0, 0, 0
inline constexpr platform::Color maroon = platform::Color::bgr(0x000080);     // 128, 0, 0
inline constexpr platform::Color green = platform::Color::bgr(0x008000);      // 0, 128, 0
inline constexpr platform::Color red = platform::Color::bgr(0x0000FF);        // 255, 0, 0
inline constexpr platform::Color blue = platform::Color::bgr(0xFF0000);       // 0, 0, 255
inline constexpr platform::Color grey = platform::Color::bgr(0x808080);       // 128, 128, 128
inline constexpr platform::Color darkGrey = platform::Color::bgr(0x606060);   // 96, 96, 96
// Hint digits take this shade in digitColour, the player's own black and the givens maroon.
inline constexpr platform::Color lightGrey = platform::Color::bgr(0xA0A0A0);  // 160, 160, 160
// The ground of a cell whose highlight is 0. digitColour also returns it for ckEmpty, but drawCell
// writes no digit there.
inline constexpr platform::Color white = platform::Color::bgr(0xFFFFFF);      // 255, 255, 255
// The low byte FF gives red 255, the middle E0 green 224. drawCursorFrame paints this ground back
// when it takes the frame off a highlighted cell.
inline constexpr platform::Color yellow = platform::Color::bgr(0x00E0FF);     // 255, 224, 0
inline constexpr platform::Color orange = platform::Color::bgr(0x0080FF);     // 255, 128, 0
// drawCell tests the coach's marks first, so a cell that is also doubted gets this frame and not
// doubtCyan.
inline constexpr platform::Color markGreen = platform::Color::bgr(0x009600);  // 0, 150, 0
inline constexpr platform::Color guessMark = platform::Color::bgr(0x800080);  // 128, 0, 128
// The frame of a cell read from a picture with doubt.
inline constexpr platform::Color doubtCyan = platform::Color::bgr(0xC8AA00);  // 0, 170, 200
// Being constexpr, it cannot hold a colour read from the desktop at run time.
inline constexpr platform::Color windowText = platform::Color::windowText();

}  // namespace Unit1::colors
