// A drawing surface with a pen, a brush, a font and a pen position.
//
// Pixels are exact: no antialiasing but in ellipses, a line covers its start pixel
// and leaves out its end pixel, a rectangle (left, top, right, bottom) covers left
// to right - 1 and top to bottom - 1, and an ellipse stays inside its rectangle,
// pen included. Text is drawn without a background box.
#pragma once

#include <QPoint>
#include <cstdint>
#include <functional>
#include <string>

#include "color.h"
#include "font.h"

class QPaintDevice;
class QPainter;

namespace platform {

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class BrushStyle : std::uint8_t { solid, hollow };

struct Pen {
    Color color = Color::bgr(0x000000);
    int width = 1;
};

struct Brush {
    Color color = Color::bgr(0xFFFFFF);
    BrushStyle style = BrushStyle::solid;
};

class Canvas {
public:
    Pen pen;
    Brush brush;
    Font font;

    // Fills the rectangle with the brush colour, whatever the brush style.
    void fillRect(const Rect& rect);
    void moveTo(int x, int y);
    // From the pen position to (x, y), which becomes the pen position.
    void lineTo(int x, int y);
    // Outline in the pen, inside filled with the brush unless it is hollow.
    void ellipse(const Rect& rect);
    // The text's top-left corner at (x, y), in the font and its colour.
    void textOut(int x, int y, const std::string& text);
    int textWidth(const std::string& text) const;

    // The control that owns the canvas names where it draws: a widget during its
    // paint event, or an image; drawn runs after every drawing operation.
    void setDevice(QPaintDevice* device, std::function<void()> drawn = {});

private:
    void draw(const std::function<void(QPainter&)>& operation);

    QPaintDevice* device_ = nullptr;
    std::function<void()> drawn_;
    QPoint penPosition_;
};

}  // namespace platform
