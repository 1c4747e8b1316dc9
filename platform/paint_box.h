// A paint box: a drawing surface on the window with its own canvas, a paint event
// and a mouse-down event for any button, in pixels of the box.
//
// The box keeps an image of its surface and the screen shows that image, so that
// drawing on the canvas outside the paint event shows at once, the screen repainting
// only the area that the drawing touched. The paint event runs only when the
// platform asks for the whole surface again (first show, a size change,
// invalidate(), the window exposed); the box's own drawing never runs it, so what
// was drawn between two full paints stays until the next one.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "canvas.h"
#include "events.h"

namespace platform {

// What assistive technology reads of a box that shows a square table of cells, rows
// and columns counted from 0. A box without a size is a plain canvas.
struct CellTable {
    std::function<int()> size;                               // rows, and as many columns
    std::function<std::string(int row, int column)> name;    // what the cell holds
    std::function<std::string(int row, int column)> description;
    std::function<std::optional<int>()> focused;             // row * size + column of the focused cell
};

class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent);

    Canvas& canvas() { return canvas_; }
    // The next paint runs the paint event over the whole box.
    void invalidate();
    const QImage& image() const { return image_; }

    NotifyEvent onPaint;
    MouseEvent onMouseDown;
    // Set before assistive technology first asks for the box (platform/accessibility.h).
    CellTable cells;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
    Canvas canvas_;
    bool needsFullPaint_ = true;
};

}  // namespace platform
