// Where a window goes on a screen, as a pure function of the screen's free area, the
// window's outer size and the position the window asks for.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// The outer top-left corner for a window of frame size on area (the part of a screen
// that panels leave free). wanted itself when the whole window fits on area there;
// otherwise the nearest position at which it fits, each axis moved the least distance;
// on an axis where the window is larger than area, area's own start, so that the
// title bar and the window's top-left stay reachable.
QPoint placeOnScreen(const QRect& area, const QSize& frame, const QPoint& wanted);

}  // namespace platform
