// Reading a grabbed picture of the window: colours and the pixels that carry them.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

#include "platform/color.h"
#include "window/board_view.h"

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

// The interior of cell (x, y) as a QRect of inclusive edges, in board pixels.
inline QRect interior(int x, int y)
{
    const platform::Rect r = Unit1::cellRect(x, y);
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// The ring's orange and what its antialiased edges blend into; the yellow ground of a
// highlighted cell is too green to pass.
inline bool isRing(QColor c)
{
    return c.red() > 200 && c.green() < 200 && c.blue() < 100;
}
