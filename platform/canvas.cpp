// Drawing with the pixel rules of the window: each operation draws without
// antialiasing (ellipses aside), through the painter of the pass in progress or else
// through one it opens on the device and closes again, so a canvas can draw into an
// image at any time and onto a widget during its paint event. Opening a painter costs
// far more than a line or a number, hence the pass. Every operation sets the pen,
// brush, font and hints it draws with, so none depends on what the one before left.
//
// The rectangle each operation reports is generous by a pixel where antialiasing,
// caps or a glyph's overhang could reach past the shape's own bounds. Nothing is
// reported during a pass: its owner shows the whole surface once the pass is over.
#include "canvas.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// Two fonts share a face when they differ in colour at most.
bool sameFace(const Font& a, const Font& b)
{
    return a.name == b.name && a.height == b.height && a.style == b.style && a.measure == b.measure;
}

QRect widened(const QRect& rect, int by)
{
    return rect.adjusted(-by, -by, by, by);
}

// The last pixel of a line from start to end that leaves out end: one step back
// along the longer axis, the shorter axis following in proportion.
QPoint lastCoveredPixel(QPoint start, QPoint end)
{
    const int dx = end.x() - start.x();
    const int dy = end.y() - start.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const double back = static_cast<double>(steps - 1) / steps;
    return {start.x() + static_cast<int>(std::lround(dx * back)), start.y() + static_cast<int>(std::lround(dy * back))};
}

}  // namespace

Canvas::Pass::Pass(Canvas& canvas) : canvas_(canvas)
{
    canvas_.inPass_ = true;
    // A painter that cannot begin leaves every operation to open its own.
    if (canvas_.device_ != nullptr && painter_.begin(canvas_.device_)) {
        canvas_.passPainter_ = &painter_;
    }
}

Canvas::Pass::~Pass()
{
    canvas_.passPainter_ = nullptr;
    canvas_.inPass_ = false;
}

void Canvas::setDevice(QPaintDevice* device, std::function<void(const QRect&)> drawn)
{
    device_ = device;
    drawn_ = std::move(drawn);
}

const BitmapFace& Canvas::face() const
{
    if (!resolvedFor_ || !sameFace(*resolvedFor_, font)) {
        resolved_ = &BitmapFace::of(faceOf(font));
        resolvedFor_ = font;
        stencils_.clear();
    }
    return *resolved_;
}

void Canvas::draw(const std::function<QRect()>& touched, const std::function<void(QPainter&)>& operation)
{
    if (device_ == nullptr) {
        return;
    }
    const auto drawWith = [&operation](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        operation(painter);
    };
    if (passPainter_ != nullptr) {
        drawWith(*passPainter_);
    } else {
        QPainter painter(device_);
        drawWith(painter);
    }
    if (drawn_ && !inPass_) {
        drawn_(touched());
    }
}

void Canvas::fillRect(const Rect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return;
    }
    const QRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    draw([&] { return area; }, [&](QPainter& painter) { painter.fillRect(area, brush.color.toQColor()); });
}

void Canvas::moveTo(int x, int y)
{
    penPosition_ = {x, y};
}

void Canvas::lineTo(int x, int y)
{
    const QPoint start = std::exchange(penPosition_, QPoint(x, y));
    if (start == penPosition_) {
        return;
    }
    const QPoint last = lastCoveredPixel(start, penPosition_);
    // A thin line along an axis covers just the pixels from start to last: filling them
    // is exact and spares the line rasteriser its span per pixel of a vertical line.
    if (pen.width == 1 && (start.x() == last.x() || start.y() == last.y())) {
        const QRect covered(QPoint(std::min(start.x(), last.x()), std::min(start.y(), last.y())),
                            QPoint(std::max(start.x(), last.x()), std::max(start.y(), last.y())));
        draw([&] { return covered; }, [&](QPainter& painter) { painter.fillRect(covered, pen.color.toQColor()); });
        return;
    }
    // A square cap reaches half the pen's width past both ends and to either side; on
    // a slant its corners reach up to that times the square root of two on each axis.
    draw([&] { return widened(QRect(start, last).normalized(), pen.width + 1); }, [&](QPainter& painter) {
        QPen line(pen.color.toQColor(), pen.width);
        line.setCapStyle(Qt::SquareCap);
        painter.setPen(line);
        painter.drawLine(start, last);
    });
}

void Canvas::ellipse(const Rect& rect)
{
    const QRect box = QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top).normalized();
    draw([&] { return widened(box, 1); }, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(pen.color.toQColor(), pen.width));
        painter.setBrush(brush.style == BrushStyle::hollow ? QBrush(Qt::NoBrush) : QBrush(brush.color.toQColor()));
        // The pen is centred on the outline: inset it by half its width to keep it inside.
        const double half = pen.width / 2.0;
        painter.drawEllipse(QRectF(rect.left + half, rect.top + half, rect.right - rect.left - pen.width,
                                   rect.bottom - rect.top - pen.width));
    });
}

const TextPixels& Canvas::stencil(const std::string& text) const
{
    const BitmapFace& shown = face();
    const std::pair<std::string, QRgb> key(text, font.color.toQColor().rgba());
    if (const auto found = stencils_.find(key); found != stencils_.end()) {
        return found->second;
    }
    return stencils_[key] = shown.pixels(QString::fromStdString(text), font.color.toQColor());
}

void Canvas::textOut(int x, int y, const std::string& text)
{
    if (text.empty()) {
        return;
    }
    const TextPixels& shown = stencil(text);
    if (shown.image.isNull()) {
        return;
    }
    const QRect touched(QPoint(x, y) + shown.offset, shown.image.size());
    draw([&] { return touched; }, [&](QPainter& painter) { painter.drawImage(touched.topLeft(), shown.image); });
}

int Canvas::textWidth(const std::string& text) const
{
    return face().width(QString::fromStdString(text));
}

}  // namespace platform
