// Pictures draw the same enabled or not; a disabled widget receives no mouse
// events, so it reports no click.
#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

QImage withTransparentColour(const QImage& bitmap)
{
    // A null image has no bottom-left pixel to read, so it goes back as it came.
    if (bitmap.isNull()) {
        return bitmap;
    }
    // This format gives every pixel 32 bits with its own alpha, which the QRgb access to the lines
    // below relies on.
    QImage result = bitmap.convertToFormat(QImage::Format_ARGB32);
    // Only red, green and blue are compared, so pixels of that colour match whatever their alpha.
    const QRgb transparent = result.pixel(0, result.height() - 1) & RGB_MASK;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] & RGB_MASK) == transparent) {
                line[x] = 0;
            }
        }
    }
    return result;
}

Picture::Picture(QWidget* parent, const QImage& bitmap)
    : QWidget(parent), shown_(QPixmap::fromImage(withTransparentColour(bitmap)))
{
    setFixedSize(bitmap.size());
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown_);
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A release counts only after a press here, and a drag that ends outside the picture gives no
    // click.
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        fire(onClick, this);
    }
}

}  // namespace platform
