// A drawing surface with a pen, a brush, a font and a pen position.
//
// Pixels are exact: no antialiasing but in ellipses, a line covers its start pixel
// and leaves out its end pixel, a rectangle (left, top, right, bottom) covers left
// to right - 1 and top to bottom - 1, and an ellipse stays inside its rectangle,
// pen included. Text is drawn without a background box.
//
// Every operation outside a pass names the pixels it may have touched, so that the
// control that shows the surface repaints that area and no more.
//
// Each operation opens a painter of its own on the device, unless a Canvas::Pass
// holds one open for a whole paint pass: then every operation draws through that.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "bitmap_face.h"
#include "color.h"
#include "font.h"

class QPaintDevice;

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
    // One painter open on the canvas's device for as long as the pass lives, for a
    // widget's paint event or a whole repaint of an image; passes do not nest.
    class Pass {
    public:
        explicit Pass(Canvas& canvas);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        Canvas& canvas_;
        QPainter painter_;
    };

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
    // paint event, or an image; drawn runs after every drawing operation outside a
    // pass with a rectangle that holds every pixel the operation may have changed. A
    // pass draws the whole surface, which its owner shows afterwards in one piece.
    void setDevice(QPaintDevice* device, std::function<void(const QRect&)> drawn = {});

private:
    // touched is asked for only when drawn is to hear of the operation.
    void draw(const std::function<QRect()>& touched, const std::function<void(QPainter&)>& operation);
    // The face of font, looked up once for as long as it stays the same: a board
    // draws hundreds of digits.
    const BitmapFace& face() const;

    // The pixels of a text in the face and colour of font, made once per text and
    // colour for as long as the face stays the same, since a board shows the same few
    // digits over and over.
    const TextPixels& stencil(const std::string& text) const;

    QPaintDevice* device_ = nullptr;
    QPainter* passPainter_ = nullptr;
    bool inPass_ = false;
    std::function<void(const QRect&)> drawn_;
    QPoint penPosition_;
    mutable std::optional<Font> resolvedFor_;
    mutable const BitmapFace* resolved_ = nullptr;
    mutable std::map<std::pair<std::string, QRgb>, TextPixels> stencils_;
};

}  // namespace platform
