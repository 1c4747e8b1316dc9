// Colours as the window states them: 24-bit values in the byte order blue, green,
// red ($BBGGRR), or one of the two system colours that follow the desktop's palette.
#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

class Color {
public:
    // $BBGGRR: red in the low byte, blue in the high byte.
    static constexpr Color bgr(std::uint32_t value) { return Color(System::none, value & 0xFFFFFFu); }
    static constexpr Color windowText() { return Color(System::windowText, 0); }
    static constexpr Color buttonFace() { return Color(System::buttonFace, 0); }

    // A system colour is resolved against the application's palette when it is used.
    QColor toQColor() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    enum class System : std::uint8_t { none, windowText, buttonFace };
    constexpr Color(System system, std::uint32_t value) : system_(system), value_(value) {}

    System system_;
    std::uint32_t value_;
};

}  // namespace platform
