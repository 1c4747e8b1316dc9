// The paint box draws its canvas into an image and shows the image. Its own drawing
// asks only for the drawn area of the image to be shown again; the paint event draws
// in a pass, which reports nothing, and the whole box is shown after it. The flag
// needsFullPaint_ tells a paint that the platform asked for (which runs the paint
// event, drawing into the image through one painter) from one that only shows what
// was drawn.
#include "paint_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setDevice(&image_, [this](const QRect& touched) { update(touched); });
}

void PaintBox::invalidate()
{
    needsFullPaint_ = true;
    update();
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    if (needsFullPaint_) {
        needsFullPaint_ = false;
        // The pass ends, and its painter lets go of the image, before the image is shown.
        const Canvas::Pass pass(canvas_);
        fire(onPaint, this);
    }
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void PaintBox::resizeEvent(QResizeEvent*)
{
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(Qt::white);
    invalidate();
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    fire(onMouseDown, this, toMouseButton(event->button()), toShiftState(event->modifiers(), event->buttons()),
         at.x(), at.y());
}

}  // namespace platform
