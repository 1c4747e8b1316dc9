// The logo: the word "Tavrel" in grey shaded letters.
//
// The window drops the ground colour (253, 253, 253) and shows its own background
// there. The letters' antialiased edges are therefore blended against a grey close
// to a usual button face rather than against the near-white ground, and only the
// untouched ground pixels are turned to 253 at the end; otherwise every letter
// would wear a pale halo on the window.
#include "pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pictures {
namespace {

constexpr int width = 79;
constexpr int height = 19;

const QColor blendGround(239, 239, 239);
const QColor ground(253, 253, 253);
const QColor shadow(176, 176, 176);
const QColor outline(92, 92, 92);

QPainterPath lettering()
{
    QFont font("Liberation Sans");
    font.setPixelSize(18);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, QStringLiteral("Tavrel"));
    const QRectF bounds = path.boundingRect();
    return path.translated((width - 1 - bounds.width()) / 2 - bounds.left(),
                           (height - 1 - bounds.height()) / 2 - bounds.top());
}

void replaceColour(QImage& image, QRgb from, QRgb to)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == from) {
                image.setPixel(x, y, to);
            }
        }
    }
}

} // namespace

QImage drawLogoPicture()
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(blendGround);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath letters = lettering();
        const QRectF bounds = letters.boundingRect();

        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawPath(letters.translated(1.0, 1.0));

        QLinearGradient shade(0, bounds.top(), 0, bounds.bottom());
        shade.setColorAt(0.0, QColor(196, 196, 196));
        shade.setColorAt(0.5, QColor(148, 148, 148));
        shade.setColorAt(1.0, QColor(100, 100, 100));
        painter.setBrush(shade);
        painter.setPen(QPen(outline, 0.6));
        painter.drawPath(letters);
    }
    replaceColour(image, blendGround.rgb(), ground.rgb());
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace pictures
