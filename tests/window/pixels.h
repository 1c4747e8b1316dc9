// Reading a grabbed picture of the window: colours and the pixels that carry them.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

#include "platform/color.h"

inline QColor qt(platform::Color color)
{
    return color.toQColor();
}

// Pixels of rect (inclusive of its right and bottom edges, as QRect has them) that match.
inline int countPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& matches)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

inline int countColour(const QImage& image, const QRect& rect, QColor colour)
{
    return countPixels(image, rect, [&](QColor pixel) { return pixel == colour; });
}
