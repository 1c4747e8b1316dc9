// Qt's buttons, modifiers and keys turned into what the window's handlers receive.
#include "input.h"

#include <array>
#include <utility>

namespace platform {

// Side buttons and whatever else Qt reports become other, so each press still has a value to hand
// on.
MouseButton toMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::left;
    case Qt::RightButton:
        return MouseButton::right;
    case Qt::MiddleButton:
        return MouseButton::middle;
    default:
        return MouseButton::other;
    }
}

// The bits add up: Shift with the left button held gives 1 | 8 = 9. Modifiers and buttons outside
// the two tables, such as Meta, leave no bit.
ShiftState toShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    constexpr std::array<std::pair<Qt::KeyboardModifier, ShiftState>, 3> keys{
        {{Qt::ShiftModifier, ssShift}, {Qt::AltModifier, ssAlt}, {Qt::ControlModifier, ssCtrl}}};
    constexpr std::array<std::pair<Qt::MouseButton, ShiftState>, 3> mouse{
        {{Qt::LeftButton, ssLeft}, {Qt::RightButton, ssRight}, {Qt::MiddleButton, ssMiddle}}};
    // Gathered as a plain number, since or-ing enum values gives an integer that needs a cast
    // back.
    unsigned state = ssNone;
    for (const auto& [modifier, bit] : keys) {
        if (modifiers.testFlag(modifier)) {
            state |= bit;
        }
    }
    for (const auto& [button, bit] : mouse) {
        if (buttons.testFlag(button)) {
            state |= bit;
        }
    }
    return static_cast<ShiftState>(state);
}

// An unlisted key must give vkNone and not 0: Form::previewKey takes 0 after the handler as
// consumed and would swallow the key.
std::uint16_t toVirtualKey(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return static_cast<std::uint16_t>(qtKey);  // Qt numbers these keys by their ASCII codes
    }
    // Qt numbers the function keys in sequence, so F5 gives 112 + 4 = 116; F13 and above end as
    // vkNone.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return static_cast<std::uint16_t>(vkF1 + (qtKey - Qt::Key_F1));
    }
    // Qt reports Shift+Tab as Backtab and the keypad's Enter apart from Return; each pair shares
    // one code here. Keep the array size equal to the entries: a spare one would map key 0 to code
    // 0.
    constexpr std::array<std::pair<int, std::uint16_t>, 21> named{{
        {Qt::Key_Backspace, vkBack},  {Qt::Key_Tab, vkTab},        {Qt::Key_Backtab, vkTab},
        {Qt::Key_Return, vkReturn},   {Qt::Key_Enter, vkReturn},   {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},        {Qt::Key_Alt, 18},           {Qt::Key_Escape, vkEscape},
        {Qt::Key_Space, vkSpace},     {Qt::Key_PageUp, 33},        {Qt::Key_PageDown, 34},
        {Qt::Key_End, vkEnd},         {Qt::Key_Home, vkHome},      {Qt::Key_Left, vkLeft},
        {Qt::Key_Up, vkUp},           {Qt::Key_Right, vkRight},    {Qt::Key_Down, vkDown},
        {Qt::Key_Insert, 45},         {Qt::Key_Delete, vkDelete},  {Qt::Key_Period, vkPeriod},
    }};
    for (const auto& [key, code] : named) {
        if (key == qtKey) {
            return code;
        }
    }
    return vkNone;
}

}  // namespace platform
