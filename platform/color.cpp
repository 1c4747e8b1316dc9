// System colours come from the application's palette at the moment of use.
#include "color.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QColor Color::toQColor() const
{
    switch (system_) {
    case System::windowText:
        return QApplication::palette().color(QPalette::WindowText);
    case System::buttonFace:
        return QApplication::palette().color(QPalette::Button);
    case System::none:
        break;
    }
    return QColor(static_cast<int>(value_ & 0xFFu), static_cast<int>((value_ >> 8) & 0xFFu),
                  static_cast<int>((value_ >> 16) & 0xFFu));
}

}  // namespace platform
