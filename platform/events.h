// The shapes of the events that controls raise; the sender is the control itself.
#pragma once

#include <cstdint>
#include <functional>

#include "input.h"

class QObject;

namespace platform {

using NotifyEvent = std::function<void(QObject* sender)>;
using MouseEvent = std::function<void(QObject* sender, MouseButton button, ShiftState shift, int x, int y)>;
// The handler consumes a key by setting it to 0.
using KeyEvent = std::function<void(QObject* sender, std::uint16_t& key, ShiftState shift)>;

}  // namespace platform
