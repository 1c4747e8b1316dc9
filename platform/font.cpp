// Pixel-sized fonts. A cell height is turned into an em size through the face's own
// proportion of ascent plus descent to em, measured once at a large size.
#include "font.h"

#include <QFontMetricsF>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

constexpr int probePixels = 1000;

int emPixels(const QFont& face, const Font& font)
{
    if (font.measure == FontHeight::character) {
        return font.height;
    }
    QFont probe(face);
    probe.setPixelSize(probePixels);
    const QFontMetricsF metrics(probe);
    return std::max(1, qRound(font.height * probePixels / (metrics.ascent() + metrics.descent())));
}

}  // namespace

QFont toQFont(const Font& font)
{
    QFont result(QString::fromStdString(font.name));
    result.setBold(font.style == FontStyle::bold);
    result.setPixelSize(emPixels(result, font));
    return result;
}

void applyFont(QWidget& control, const Font& font)
{
    control.setFont(toQFont(font));
    QPalette palette = control.palette();
    const QColor color = font.color.toQColor();
    // The disabled group keeps the desktop's greyed text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            palette.setColor(group, role, color);
        }
    }
    control.setPalette(palette);
}

}  // namespace platform
