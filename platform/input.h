// Mouse buttons, modifier state and key codes as the window's handlers receive them.
//
// Keys arrive as virtual key codes: letters and digits as their upper-case ASCII
// codes, the keys below by their numbers, and every key without a code as vkNone.
#pragma once

#include <Qt>
#include <cstdint>

namespace platform {

enum class MouseButton : std::uint8_t { left, right, middle, other };

// The modifier keys and mouse buttons held during an event, as bits.
enum ShiftState : std::uint8_t {
    ssNone = 0,
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32
};

inline constexpr std::uint16_t vkBack = 8;
inline constexpr std::uint16_t vkTab = 9;
inline constexpr std::uint16_t vkReturn = 13;
inline constexpr std::uint16_t vkEscape = 27;
inline constexpr std::uint16_t vkSpace = 32;
inline constexpr std::uint16_t vkEnd = 35;
inline constexpr std::uint16_t vkHome = 36;
inline constexpr std::uint16_t vkLeft = 37;
inline constexpr std::uint16_t vkUp = 38;
inline constexpr std::uint16_t vkRight = 39;
inline constexpr std::uint16_t vkDown = 40;
inline constexpr std::uint16_t vkDelete = 46;
inline constexpr std::uint16_t vkF1 = 112;
inline constexpr std::uint16_t vkPeriod = 190;  // the '.' key, on the main block or the keypad
inline constexpr std::uint16_t vkNone = 255;

MouseButton toMouseButton(Qt::MouseButton button);
ShiftState toShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
std::uint16_t toVirtualKey(int qtKey);

}  // namespace platform
