// The axes are independent, so clamping each one alone gives the least move overall.
#include "screen_placement.h"

#include <algorithm>

namespace platform {

namespace {

int placeOnAxis(int areaStart, int areaLength, int length, int wanted)
{
    if (length >= areaLength) {
        return areaStart;
    }
    return std::clamp(wanted, areaStart, areaStart + areaLength - length);
}

}  // namespace

QPoint placeOnScreen(const QRect& area, const QSize& frame, const QPoint& wanted)
{
    return {placeOnAxis(area.left(), area.width(), frame.width(), wanted.x()),
            placeOnAxis(area.top(), area.height(), frame.height(), wanted.y())};
}

}  // namespace platform
