// The shapes of the events that controls raise, and how a control runs a handler.
//
// The sender is the control itself. A handler's exception is shown in the error box
// right where the control called it: between the control and the event loop lie
// Qt's own frames, which are built without exception support and cannot pass one on
// without leaking what they hold.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "input.h"

class QObject;

namespace platform {

using NotifyEvent = std::function<void(QObject* sender)>;
using MouseEvent = std::function<void(QObject* sender, MouseButton button, ShiftState shift, int x, int y)>;
// The handler consumes a key by setting it to 0.
using KeyEvent = std::function<void(QObject* sender, std::uint16_t& key, ShiftState shift)>;
// The local files dropped on a control, by their paths, in the order dropped.
using FilesDroppedEvent = std::function<void(QObject* sender, const std::vector<std::string>& paths)>;

// Shows the text of the exception being handled in the error box.
void showCurrentException();

// Runs handler, if one is bound, with the event's arguments. False when the handler
// raised, so the caller can stop the event there as an unwinding handler would.
template <typename Handler, typename... Args>
bool fire(const Handler& handler, Args&&... args)
{
    if (!handler) {
        return true;
    }
    try {
        handler(std::forward<Args>(args)...);
        return true;
    } catch (...) {
        showCurrentException();
        return false;
    }
}

}  // namespace platform
